// Reverse-lookup exchange files: what reads writes a file that reads to the same text
// and lists, and writes the same bytes again.
#include <cstdint>
#include <string>

#include "ScratchStore/SearchData.h"
#include "fuzz_support.h"

namespace {

struct Exchange {
    CString text;
    CStringArray first;
    CStringArray second;

    bool Read(const std::string& path) { return CGet_SearchData::Get_Data(path.c_str(), text, first, second); }
    bool Write(const std::string& path) const { return CAdd_SearchData::Add_Data(path.c_str(), text, first, second); }
    // The text and both lists, one item a line, each list after a line of its own.
    std::string Listing() const {
        std::string listing = std::string(text.view()) + "\n[first]\n";
        for (const auto& item : first) listing += std::string(item.view()) + '\n';
        listing += "[second]\n";
        for (const auto& item : second) listing += std::string(item.view()) + '\n';
        return listing;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string input = pv::fuzz::ScratchFile("input.xml");
    static const std::string first = pv::fuzz::ScratchFile("first.xml");
    static const std::string second = pv::fuzz::ScratchFile("second.xml");
    pv::fuzz::WriteBytes(input, pv::fuzz::AsText(data, size));
    Exchange read;
    if (!read.Read(input)) return 0;
    pv::fuzz::Require(read.Write(first), "a read exchange file writes");
    Exchange again;
    pv::fuzz::Require(again.Read(first), "a written exchange file reads");
    pv::fuzz::RequireSame(read.Listing(), again.Listing(), "a written exchange file reads the same");
    pv::fuzz::Require(again.Write(second), "a reread exchange file writes");
    pv::fuzz::RequireSame(pv::fuzz::ReadBytes(first), pv::fuzz::ReadBytes(second),
                          "a reread exchange file writes the same bytes");
    return 0;
}
