// The supplementary section table (SupplementPara.xml), read by the table and, as a
// reference, through the DOM layer: the table counts as loaded exactly when the file
// reads with a SUPPLEMENT root; of version "1.0" it holds, for each kind code, the
// keys of the first entry with that code, and of any other version nothing.
#include <cstdint>
#include <optional>
#include <string>

#include "CalcRuleReader/NameValueList.h"
#include "CalcRuleReader/SupplementPara.h"
#include "fuzz_support.h"
#include "msxml/msxml.h"

namespace {

std::string Attribute(const MSXML2::IXMLDOMNodePtr& node, const char* name) {
    const auto element = std::dynamic_pointer_cast<MSXML2::IXMLDOMElement>(node);
    return element ? element->getAttribute(name).value_or(std::string()) : std::string();
}

int CodeOf(const MSXML2::IXMLDOMNodePtr& node) {
    const auto element = std::dynamic_pointer_cast<MSXML2::IXMLDOMElement>(node);
    const std::optional<std::string> code = element ? element->getAttribute("SecTypeID") : std::nullopt;
    return code ? pv::rules::LeadingInteger(code->c_str()) : -1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = pv::fuzz::ScratchFile("SupplementPara.xml");
    pv::fuzz::WriteBytes(file, pv::fuzz::AsText(data, size));
    CSupplementPara table;
    table.LoadSupplement(file.c_str());

    const MSXML2::IXMLDOMDocumentPtr document = MSXML2::CreateDOMDocument();
    const MSXML2::IXMLDOMElementPtr root = document->load(file) ? document->documentElement() : nullptr;
    const bool isTable = root && root->nodeName() == "SUPPLEMENT";
    pv::fuzz::Require(table.IsLoaded() == isTable, "the table is loaded exactly when the file has its root");
    if (!isTable) return 0;
    const bool current = Attribute(root, "version") == "1.0";
    const MSXML2::IXMLDOMNodeListPtr entries = root->selectNodes("SSECPARA");
    for (long at = 0; at < entries->length(); ++at) {
        const int code = CodeOf(entries->item(at));
        const CSteelSecPara* entry = table.Entry(code);
        if (!current) {
            pv::fuzz::Require(entry == nullptr, "a table of another version holds nothing");
            continue;
        }
        pv::fuzz::Require(entry != nullptr, "every entry's kind is held");
        MSXML2::IXMLDOMNodePtr first = entries->item(at);
        for (long before = 0; before < at; ++before)
            if (CodeOf(entries->item(before)) == code) {
                first = entries->item(before);
                break;
            }
        pv::fuzz::RequireSame(Attribute(first, "K1"), entry->m_k1.view(), "K1 of the first entry of a kind");
        pv::fuzz::RequireSame(Attribute(first, "K2"), entry->m_k2.view(), "K2 of the first entry of a kind");
        pv::fuzz::RequireSame(Attribute(first, "K3"), entry->m_k3.view(), "K3 of the first entry of a kind");
        pv::fuzz::RequireSame(Attribute(first, "K4"), entry->m_k4.view(), "K4 of the first entry of a kind");
    }
    // No pool, no catalogue: every query answers nothing, whatever its text.
    pv::fuzz::Require(table.QuerySsp("QUERYSSP(SEC,K1)").IsEmpty(), "a query without its parameter answers nothing");
    return 0;
}
