// A custom wizard's page file, read by a page as a wizard run reads it. Any file either
// gives its controls and rule whole or is named, never a page with controls missing: a
// file the reader takes gives one control per ELEMENT, in file order, and the rule its
// CALRULE names; a damaged one (not a PAGE of version "1.0"; an element of the root
// other than one UICONFIG and one CALRULE; an entry of the UICONFIG that is no ELEMENT;
// an ELEMENT without TYPE or of a type no control has; an element inside an ELEMENT or
// the CALRULE; an attribute the format does not know; an ISCAL other than "0" or "1";
// a page that calculates without a rule file named) gives no control and no rule and
// says what is wrong. Either way the page
// gives its values as name/value pairs, and collects them under its title with their
// count.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CalcRuleReader/DataFiles.h"
#include "fuzz_support.h"
#include "page_files.h"
#include "prop_pg_custom.h"
#include "win32/message_sink.h"

namespace {

namespace xml = pv::rules::xml;

bool IsControlType(const CString& type) {
    for (const char* known : {"SS_EDIT", "SS_BTN", "SS_CHKBOX", "SS_STCTXT", "SS_GRPBOX", "SS_PIC"})
        if (type == known) return true;
    return false;
}

// Whether every attribute of the element is one of those named.
bool OnlyAttributes(const MSXML2::IXMLDOMElementPtr& element, std::initializer_list<std::string_view> known) {
    const MSXML2::IXMLDOMNamedNodeMapPtr attributes = element ? element->attributes() : nullptr;
    for (long at = 0; attributes && at < attributes->length(); ++at)
        if (std::find(known.begin(), known.end(), attributes->item(at)->nodeName()) == known.end()) return false;
    return true;
}

// What the file should give: whether it is whole, its controls' types, its rule.
struct Expected {
    bool whole = false;
    std::vector<std::string> types;
    std::optional<std::string> rule;
};

Expected ReadReference(const std::string& file) {
    Expected expected;
    const MSXML2::IXMLDOMDocumentPtr document = MSXML2::CreateDOMDocument();
    if (!document->load(file)) return expected;
    const MSXML2::IXMLDOMElementPtr root = document->documentElement();
    if (!root || root->nodeName() != "PAGE" || root->getAttribute("version") != "1.0") return expected;
    bool whole = OnlyAttributes(root, {"version"});
    MSXML2::IXMLDOMElementPtr controls;
    MSXML2::IXMLDOMElementPtr rule;
    for (const MSXML2::IXMLDOMElementPtr& part : xml::Elements(root)) {
        MSXML2::IXMLDOMElementPtr& slot = part->nodeName() == "UICONFIG" ? controls : rule;
        if ((part->nodeName() != "UICONFIG" && part->nodeName() != "CALRULE") || slot)
            whole = false;
        else
            slot = part;
    }
    for (const MSXML2::IXMLDOMElementPtr& element : xml::Elements(controls)) {
        const std::optional<std::string> type = element->getAttribute("TYPE");
        if (element->nodeName() != "ELEMENT" || !type || !IsControlType(type->c_str()) ||
            !xml::Elements(element).empty() ||
            !OnlyAttributes(element, {"TYPE", "ID", "XPOS", "YPOS", "TEXT", "ACT", "PARANAME", "PARAVAL", "ENABLE"}))
            whole = false;
        expected.types.push_back(type.value_or(""));
    }
    if (!OnlyAttributes(controls, {})) whole = false;
    // A page calculates unless its CALRULE says "0", and then needs a rule to name.
    const std::optional<std::string> isCal = rule ? rule->getAttribute("ISCAL") : std::nullopt;
    if (isCal && *isCal != "0" && *isCal != "1") whole = false;
    if (rule) {
        if (!xml::Elements(rule).empty() || !OnlyAttributes(rule, {"ISCAL", "PATH"})) whole = false;
        expected.rule = rule->getAttribute("PATH");
        if (expected.rule && expected.rule->empty()) expected.rule.reset();
    }
    if (isCal.value_or("1") == "1" && !expected.rule) whole = false;
    expected.whole = whole;
    if (!whole) {
        expected.types.clear();
        expected.rule.reset();
    }
    return expected;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = pv::fuzz::ScratchFolder() + "/";
    pv::fuzz::WriteBytes(folder + "page.xml", pv::fuzz::AsText(data, size));
    pv::ui::RecordingMessageSink messages;
    pv::ui::ScopedMessageSink installed(messages);

    const Expected expected = ReadReference(folder + "page.xml");
    const PageFileSpec spec = ReadPageFile((folder + "page.xml").c_str());
    pv::fuzz::Require(spec.problems.IsEmpty() == expected.whole, "a damaged file, and only one, is said to be");
    std::vector<std::string> types;
    for (const PageElementSpec& element : spec.elements) types.push_back(element.type.str());
    pv::fuzz::Require(types == expected.types, "one control per element, in file order, or none");
    pv::fuzz::Require(
        spec.rule.has_value() == expected.rule.has_value() && (!spec.rule || spec.rule->str() == *expected.rule),
        "the rule its CALRULE names, or none");

    CPropPgCustom page;
    page.SetDataFolder(folder.c_str());
    page.SetTitle("页");
    page.ReadPageFile("page.xml");
    pv::fuzz::Require(page.Controls().size() == types.size(), "the page makes a control of every element");
    pv::fuzz::Require(page.PageFileProblems().GetSize() == spec.problems.GetSize(), "the page keeps what is wrong");
    pv::fuzz::Require(messages.Texts().empty(), "reading shows no message");
    const CStringArray values = page.CurrentValues();
    pv::fuzz::Require(values.GetSize() % 2 == 0, "the page's values are pairs");
    CStringArray text;
    page.Collect(text);
    pv::fuzz::Require(text.GetSize() >= 2 && text[0] == "页", "the page's part starts with its title");
    pv::fuzz::Require(std::to_string(text.GetSize() - 2) == text[1].str(), "the count says how many values follow");
    return 0;
}
