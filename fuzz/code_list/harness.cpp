// Code lists: whatever a read leaves in the lists (all of a sound file, the entries
// read whole of a damaged one) writes to a file that reads back whole, to the same
// entries, and writes the same bytes.
#include <cstdint>
#include <optional>
#include <string>

#include "RateCodeList/CodeList.h"
#include "fuzz_support.h"

namespace {

// Every text of both lists, one a line; nothing when a text would not be written
// back as it was read (see SurvivesCodePage936).
std::optional<std::string> Listing() {
    CStringArray texts;
    COut::Get_All(texts);
    return pv::fuzz::CodePage936Listing(texts);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string input = pv::fuzz::ScratchFile("input.alq");
    static const std::string first = pv::fuzz::ScratchFile("first.alq");
    static const std::string second = pv::fuzz::ScratchFile("second.alq");
    pv::fuzz::WriteBytes(input, pv::fuzz::AsText(data, size));
    COut::ReadFile(input.c_str());
    const std::optional<std::string> read = Listing();
    if (!read) return 0;
    pv::fuzz::Require(COut::WriteFile(first.c_str()), "the lists write");

    pv::fuzz::Require(COut::ReadFile(first.c_str()), "a written code list reads back whole");
    pv::fuzz::RequireSame(*read, Listing().value_or("(a text that does not survive the code page)"),
                          "a written code list reads back the same entries");
    pv::fuzz::Require(COut::WriteFile(second.c_str()), "the lists write again");
    pv::fuzz::RequireSame(pv::fuzz::ReadBytes(first), pv::fuzz::ReadBytes(second), "a code list writes the same");
    return 0;
}
