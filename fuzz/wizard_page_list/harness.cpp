// The custom wizard's page list ("Main.xml"). Any list either gives each section's
// pages whole or is named, never a section with pages missing: a list the reader takes
// gives, for each section, one page per PAGE in file order; a damaged one (not a PLUG
// of version "1.0"; an element of the root other than one CUSTOM and one LIBDEFINE; an
// entry of a section that is no PAGE; a PAGE without NAME, FILE or RECVLIBDATA, with a
// RECVLIBDATA other than "0" or "1", or with an element inside; an attribute the format
// does not know) gives no page in any section and says what is wrong. Reading again
// gives the same pages, and the pages written back as a page list of their own read
// back the same.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "CalcRuleReader/DataFiles.h"
#include "fuzz_support.h"
#include "page_files.h"

namespace {

namespace xml = pv::rules::xml;

std::vector<std::string> Listing(const std::vector<PageEntry>& pages) {
    std::vector<std::string> listing;
    for (const PageEntry& page : pages)
        listing.push_back(page.title.str() + '\n' + page.file.str() + (page.receivesAtlasData ? "\n1" : "\n0"));
    return listing;
}

// Whether every attribute of the element is one of those named.
bool OnlyAttributes(const MSXML2::IXMLDOMElementPtr& element, std::initializer_list<std::string_view> known) {
    const MSXML2::IXMLDOMNamedNodeMapPtr attributes = element->attributes();
    for (long at = 0; attributes && at < attributes->length(); ++at)
        if (std::find(known.begin(), known.end(), attributes->item(at)->nodeName()) == known.end()) return false;
    return true;
}

// What the list should give: whether it is whole, and each section's listing.
struct Expected {
    bool whole = false;
    std::map<std::string, std::vector<std::string>> sections;
};

Expected ReadReference(const std::string& file) {
    Expected expected;
    const MSXML2::IXMLDOMDocumentPtr document = MSXML2::CreateDOMDocument();
    if (!document->load(file)) return expected;
    const MSXML2::IXMLDOMElementPtr root = document->documentElement();
    if (!root || root->nodeName() != "PLUG" || root->getAttribute("version") != "1.0") return expected;
    bool whole = OnlyAttributes(root, {"version"});
    for (const MSXML2::IXMLDOMElementPtr& section : xml::Elements(root)) {
        const std::string name = section->nodeName();
        if ((name != "CUSTOM" && name != "LIBDEFINE") || expected.sections.count(name)) {
            whole = false;
            continue;
        }
        if (!OnlyAttributes(section, {})) whole = false;
        std::vector<std::string>& listing = expected.sections[name];
        for (const MSXML2::IXMLDOMElementPtr& page : xml::Elements(section)) {
            const auto title = page->getAttribute("NAME");
            const auto path = page->getAttribute("FILE");
            const auto flag = page->getAttribute("RECVLIBDATA");
            if (page->nodeName() != "PAGE" || !title || !path || !flag || !xml::Elements(page).empty() ||
                (*flag != "0" && *flag != "1") || !OnlyAttributes(page, {"NAME", "FILE", "RECVLIBDATA"}))
                whole = false;
            listing.push_back(title.value_or("") + '\n' + path.value_or("") + (flag == "1" ? "\n1" : "\n0"));
        }
    }
    expected.whole = whole;
    if (!whole) expected.sections.clear();
    return expected;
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
    pv::fuzz::WriteBytes(file, pv::fuzz::AsText(data, size));
    const Expected expected = ReadReference(file);
    for (const char* section : {"CUSTOM", "LIBDEFINE"}) {
        const PageList list = ReadPageList(file.c_str(), section);
        pv::fuzz::Require(list.problems.IsEmpty() == expected.whole, "a damaged list, and only one, is said to be");
        const auto listed = expected.sections.find(section);
        pv::fuzz::Require(
            Listing(list.pages) == (listed == expected.sections.end() ? std::vector<std::string>{} : listed->second),
            "one page per PAGE of the section, in file order, or none");
        pv::fuzz::Require(Listing(ReadPageList(file.c_str(), section).pages) == Listing(list.pages),
                          "reading again gives the same");

        std::string written =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PLUG version=\"1.0\"><" + std::string(section) + ">";
        for (const PageEntry& page : list.pages)
            written += "<PAGE NAME=\"" + Escaped(page.title) + "\" FILE=\"" + Escaped(page.file) + "\" RECVLIBDATA=\"" +
                       (page.receivesAtlasData ? "1" : "0") + "\"/>";
        written += "</" + std::string(section) + "></PLUG>";
        pv::fuzz::WriteBytes(again, written);
        const PageList back = ReadPageList(again.c_str(), section);
        pv::fuzz::Require(back.problems.IsEmpty() && Listing(back.pages) == Listing(list.pages),
                          "the pages written back read back the same");
    }
    return 0;
}
