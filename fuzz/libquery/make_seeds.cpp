// Seeds for the atlas harness: the shipped column-base atlas, one main number at a time,
// with its input file and rule, and the same files in code page 936.
#include <string>

#include "fuzz_support.h"
#include "libquery_input.h"

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const std::string atlas = PV_SHIPPED_ATLAS;
    const std::string list = pv::fuzz::ReadBytes(atlas + "LibQuery.xml");
    const std::pair<const char*, const char*> mains[] = {{"A1.xml", "A1rule.xml"}, {"B1.xml", "B1rule.xml"}};
    for (const auto& [input, rule] : mains) {
        std::string query = list;
        // The harness names its input file and rule file alike for every main number.
        for (const std::string& name : {std::string(input), std::string(rule)})
            for (std::size_t at; (at = query.find("\"" + name + "\"")) != std::string::npos;)
                query.replace(at + 1, name.size(), name == input ? "input.xml" : "rule.xml");
        std::string inputText = pv::fuzz::ReadBytes(atlas + input);
        for (std::size_t at; (at = inputText.find(std::string("\"") + rule + "\"")) != std::string::npos;)
            inputText.replace(at + 1, std::string(rule).size(), "rule.xml");
        const std::vector<std::string> parts = {query, inputText, pv::fuzz::ReadBytes(atlas + rule)};
        pv::fuzz::WriteBytes(folder + "/" + input, pv::fuzz::JoinAtlasFiles(parts));
        std::vector<std::string> gbk;
        for (const std::string& part : parts) gbk.push_back(pv::fuzz::DeclaredCodePage936(part));
        pv::fuzz::WriteBytes(folder + "/gbk-" + input, pv::fuzz::JoinAtlasFiles(gbk));
    }
    return 0;
}
