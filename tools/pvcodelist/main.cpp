// pvcodelist: the code list of rate books and bill libraries.
//
//   pvcodelist <Debh.alq>                          lists the code list
//   pvcodelist --build <source.tsv> <Debh.alq>     writes the code list from its source
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RateCodeList/CodeList.h"
#include "code_list_source.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: pvcodelist <Debh.alq>\n"
                 "       pvcodelist --build <source.tsv> <Debh.alq>\n");
    // Status 2 marks a wrong command line; a file that cannot be read, parsed or written gives 1.
    return 2;
}

int List(const char* path) {
    if (!COut::ReadFile(path)) {
        std::fprintf(stderr, "pvcodelist: the code list %s was not read whole (the reason is above)\n", path);
        return 1;
    }
    CStringArray texts;
    COut::Get_All(texts);
    if (texts.GetSize() == 0) {
        std::printf("The code list %s is empty.\n", path);
        return 0;
    }
    // The array is flat, four texts to an entry. Testing i + 3 keeps the last group within bounds:
    // with 9 texts the loop prints two lines and leaves the ninth.
    for (int i = 0; i + 3 < texts.GetSize(); i += 4)
        std::printf("%s\t%s\t%s\t%s\n", texts[i].GetString(), texts[i + 1].GetString(), texts[i + 2].GetString(),
                    texts[i + 3].GetString());
    return 0;
}

int Build(const char* sourcePath, const char* outputPath) {
    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "pvcodelist: cannot read %s\n", sourcePath);
        return 1;
    }
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<pv::tools::CodeListEntry> entries;
    std::string error;
    // The whole source is parsed before any entry is added, so a malformed line ends the run with
    // the output file untouched.
    if (!pv::tools::ParseCodeListSource(text, entries, error)) {
        std::fprintf(stderr, "%s: %s\n", sourcePath, error.c_str());
        return 1;
    }
    // The entries collect in COut's shared state, which WriteFile then writes out; the adding must
    // therefore come first.
    for (const auto& entry : entries) {
        if (entry.isBillLibrary)
            COut::Add_one_Qd(entry.code, entry.name, entry.path);
        else
            COut::Add_one(entry.code, entry.name, entry.path);
    }
    if (!COut::WriteFile(outputPath)) {
        std::fprintf(stderr, "pvcodelist: cannot write %s\n", outputPath);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A single argument that starts with a dash gets the usage text, so "--build" without its
    // paths is not taken for a file name.
    if (argc == 2 && argv[1][0] != '-') return List(argv[1]);
    if (argc == 4 && std::string(argv[1]) == "--build") return Build(argv[2], argv[3]);
    return Usage();
}
