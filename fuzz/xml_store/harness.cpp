// XML object store documents: a document that reads saves to a file that reads back and
// saves to the same bytes. The libraries that register node classes are linked, so their
// classes read and write their own members.
#include <cstdint>
#include <string>

#include "XmlNodeStore/XmlNodeStore.h"
#include "fuzz_support.h"

namespace {

// Reads the file into a fresh tree and saves it to another; false with the reason
// when the read fails.
bool ReadAndSave(const std::string& from, const std::string& to, std::string& error) {
    CXMLComposite root;
    CTopXML document(&root);
    if (!document.InitXMLData(from.c_str())) {
        error = document.GetLastErrorText().GetString();
        return false;
    }
    const bool saved = document.SaveXMLData(to.c_str());
    pv::fuzz::Require(saved, "a document that reads saves: " + std::string(document.GetLastErrorText().GetString()));
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string input = pv::fuzz::ScratchFile("input.xml");
    static const std::string first = pv::fuzz::ScratchFile("first.xml");
    static const std::string second = pv::fuzz::ScratchFile("second.xml");
    pv::fuzz::WriteBytes(input, pv::fuzz::AsText(data, size));
    std::string error;
    if (!ReadAndSave(input, first, error)) return 0;
    const bool reread = ReadAndSave(first, second, error);
    pv::fuzz::Require(reread, "a saved document reads back: " + error);
    pv::fuzz::RequireSame(pv::fuzz::ReadBytes(first), pv::fuzz::ReadBytes(second), "a saved document saves the same");
    return 0;
}
