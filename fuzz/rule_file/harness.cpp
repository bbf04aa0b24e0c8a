// Calculation-rule files, read by the rule parser and, as a reference, through the DOM
// layer. A file the parser reads clean gives, for each kind, one text per item of the
// records of that kind; a damaged one (not a CALRULE of version "1.0", a record without
// a kind, a kind whose records differ in length) gives nothing at all and says what is
// wrong; each nameless parameter of the first pool of a CALRULE of version "1.0" is
// reported once; reading the file again gives the same rows.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CalcRuleReader/CalcRuleReader.h"
#include "fuzz_support.h"
#include "msxml/msxml.h"
#include "win32/message_sink.h"

namespace {

using Element = MSXML2::IXMLDOMElementPtr;

std::optional<std::string> Attribute(const MSXML2::IXMLDOMNodePtr& node, const char* name) {
    const auto element = std::dynamic_pointer_cast<MSXML2::IXMLDOMElement>(node);
    return element ? element->getAttribute(name) : std::nullopt;
}

// What the file should give: the item count per kind text, the nameless
// parameters, and every parameter name (to give each a value).
struct Expected {
    bool clean = false;
    std::map<std::string, long> items;
    int namelessParameters = 0;
    CStringArray inputs;
};

Expected ReadReference(const MSXML2::IXMLDOMElementPtr& root) {
    Expected expected;
    if (!root || root->nodeName() != "CALRULE" || Attribute(root, "version") != "1.0") return expected;
    expected.clean = true;
    std::map<std::string, long> lengths;
    const MSXML2::IXMLDOMNodeListPtr records = root->selectNodes("RECORD");
    for (long at = 0; at < records->length(); ++at) {
        const std::optional<std::string> type = Attribute(records->item(at), "TYPE");
        if (!type) {
            expected.clean = false;
            continue;
        }
        const long length = records->item(at)->selectNodes("ITEM")->length();
        expected.items[*type] += length;
        if (const auto [first, fresh] = lengths.emplace(*type, length); !fresh && first->second != length)
            expected.clean = false;
    }
    if (!expected.clean) expected.items.clear();
    const MSXML2::IXMLDOMNodePtr pool = root->selectSingleNode("PARAPOOL");
    const MSXML2::IXMLDOMNodeListPtr parameters = pool ? pool->selectNodes("PARA") : nullptr;
    for (long at = 0; parameters && at < parameters->length(); ++at) {
        const std::string name = Attribute(parameters->item(at), "NAME").value_or("");
        if (name.empty()) ++expected.namelessParameters;
        expected.inputs.Add(name.c_str());
        expected.inputs.Add("300*150*8");
    }
    return expected;
}

std::vector<std::string> Evaluate(IComCalRuleParser& parser, int kind) {
    CStringArray rows;
    rows.Add("kept");  // the parser appends, never clears
    parser.CalRecords(kind, &rows);
    pv::fuzz::Require(rows.GetSize() >= 1 && rows[0] == "kept", "rows are appended to the caller's list");
    std::vector<std::string> texts;
    for (INT_PTR at = 1; at < rows.GetSize(); ++at) texts.push_back(rows[at].str());
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Two folders deep, as a wizard's rule lies in its data folder.
    static const std::string folder = pv::fuzz::ScratchFile("GjData/楼梯");
    static const bool made = std::filesystem::create_directories(folder) || true;
    (void)made;
    const std::string file = folder + "/rule.xml";
    pv::fuzz::WriteBytes(file, pv::fuzz::AsText(data, size));

    const MSXML2::IXMLDOMDocumentPtr document = MSXML2::CreateDOMDocument();
    const bool parsed = document->load(file);
    const Expected expected = ReadReference(parsed ? document->documentElement() : nullptr);

    pv::ui::RecordingMessageSink messages;
    pv::ui::ScopedMessageSink installed(messages);
    IComCalRuleParser* parser = ICalcRuleReaderCreator::CreatePtr();
    parser->SetRuleFile(file.c_str());
    parser->ParseRule();
    int nameless = 0;
    for (const std::string& text : messages.Texts()) nameless += text == "参数名不能为空!";
    pv::fuzz::Require(nameless == expected.namelessParameters, "each nameless parameter is reported once");
    CStringArray problems;
    parser->GetReadProblems(problems);
    pv::fuzz::Require(problems.IsEmpty() == expected.clean, "a damaged file, and only one, is said to be");

    parser->SetParaValues(expected.inputs);
    const char* kinds[] = {"STEEL", "BOLT", ""};
    std::vector<std::string> first[3];
    for (int kind = 0; kind < 3; ++kind) {
        first[kind] = Evaluate(*parser, kind);
        const auto count = expected.items.find(kinds[kind]);
        const long items = count == expected.items.end() ? 0 : count->second;
        pv::fuzz::Require(static_cast<long>(first[kind].size()) == items, "one text per item of the kind's records");
    }
    parser->ParseRule();
    for (int kind = 0; kind < 3; ++kind)
        pv::fuzz::Require(Evaluate(*parser, kind) == first[kind], "reading again gives the same rows");
    ICalcRuleReaderCreator::ReleasePtr(parser);
    return 0;
}
