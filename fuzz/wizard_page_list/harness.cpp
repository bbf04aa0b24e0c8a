// The custom wizard's page list ("Main.xml"). Each section gives its complete pages in
// order, no more than the file names; reading again gives the same pages; and the
// pages written back as a page list of their own read back the same.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "page_files.h"

namespace {

std::vector<std::string> Listing(const std::vector<PageEntry>& pages) {
    std::vector<std::string> listing;
    for (const PageEntry& page : pages)
        listing.push_back(page.title.str() + '\n' + page.file.str() + (page.receivesAtlasData ? "\n1" : "\n0"));
    return listing;
}

std::size_t Occurrences(std::string_view text, std::string_view word) {
    std::size_t count = 0;
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

std::string Escaped(const CString& text) {
    std::string out;
    for (char ch : text.view()) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                if (static_cast<unsigned char>(ch) < 0x20) {
                    out += "&#" + std::to_string(static_cast<unsigned char>(ch)) + ';';
                } else {
                    out += ch;
                }
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = pv::fuzz::ScratchFile("Main.xml");
    static const std::string again = pv::fuzz::ScratchFile("Again.xml");
    const std::string_view input = pv::fuzz::AsText(data, size);
    pv::fuzz::WriteBytes(file, input);
    for (const char* section : {"CUSTOM", "LIBDEFINE"}) {
        const std::vector<PageEntry> pages = ReadPageList(file.c_str(), section);
        pv::fuzz::Require(pages.size() <= Occurrences(input, "PAGE"), "no more pages than the file names");
        pv::fuzz::Require(Listing(ReadPageList(file.c_str(), section)) == Listing(pages), "reading again gives the same");

        std::string written = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PLUG version=\"1.0\"><" + std::string(section) + ">";
        for (const PageEntry& page : pages)
            written += "<PAGE NAME=\"" + Escaped(page.title) + "\" FILE=\"" + Escaped(page.file) + "\" RECVLIBDATA=\"" +
                       (page.receivesAtlasData ? "1" : "0") + "\"/>";
        written += "</" + std::string(section) + "></PLUG>";
        pv::fuzz::WriteBytes(again, written);
        pv::fuzz::Require(Listing(ReadPageList(again.c_str(), section)) == Listing(pages),
                          "the pages written back read back the same");
    }
    return 0;
}
