// Calculation-rule files, read by the rule parser and, as a reference, through the DOM
// layer. Any file either gives complete rows or is named, never rows with parts
// missing: a file the parser reads clean gives, for each kind, one text per item of
// the records of that kind, and every field that reads a parameter the user gave gets
// its value; a damaged one (not a CALRULE of version "1.0"; no record; a record
// without a kind, of a kind other than STEEL or BOLT, or without items; a kind whose
// records differ in length; an element the format does not know; a second pool; a
// nameless parameter; an item of a deal step other than the four, of QUERY without one
// key of its tables or SPLIT without a separator and an index, of QUERY on a text that
// is no code of its table (or no diameter), or reading a parameter the pool lacks; an attribute the format does not know; a
// supplementary table that cannot be read) gives nothing at
// all and says what is wrong. The parser shows no message of its own while reading,
// and reading the file again gives the same rows.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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

// What the file should give: whether it is clean, the item count per kind text, every
// parameter name (to give each a value), and per kind the fields that must hold the
// value given (the items reading an ordinary parameter) by their place among the kind's
// texts.
struct Expected {
    bool clean = false;
    std::map<std::string, long> items;
    CStringArray inputs;
    std::map<std::string, std::vector<long>> givenFields;
};

constexpr const char* kGiven = "300*150*8";

std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Whether every attribute of the element is one of those named.
bool OnlyAttributes(const MSXML2::IXMLDOMNodePtr& node, std::initializer_list<std::string_view> known) {
    const MSXML2::IXMLDOMNamedNodeMapPtr attributes = node ? node->attributes() : nullptr;
    for (long at = 0; attributes && at < attributes->length(); ++at)
        if (std::find(known.begin(), known.end(), attributes->item(at)->nodeName()) == known.end()) return false;
    return true;
}

// Whether the arguments after a step's name are the step's: QUERY one table key, SPLIT
// a separator and an index; the other steps take any.
bool StepArguments(const std::string& deal) {
    std::vector<std::string> args;
    for (std::size_t at = deal.find('$'); at != std::string::npos; at = deal.find('$', at + 1))
        args.push_back(deal.substr(at + 1, deal.find('$', at + 1) - at - 1));
    const std::string step = deal.substr(0, deal.find('$'));
    if (step == "SPLIT") return args.size() == 2;
    if (step != "QUERY") return true;
    return args.size() == 1 &&
           (args[0] == "material" || args[0] == "bolttype" || args[0] == "boltgrade" || args[0] == "boltdiam");
}

// Whether a QUERY item's text (its step's arguments well-formed) is a code the step
// reads: a positive diameter, or a code of the key's table (-1 for none).
bool QueryValue(const std::string& deal, const std::string& value) {
    if (!deal.starts_with("QUERY$") || !StepArguments(deal)) return true;
    const std::string key = deal.substr(6);
    const std::string_view digits = value.starts_with('-') ? std::string_view(value).substr(1) : value;
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const long code = std::stol(value);
    if (key == "boltdiam") return code > 0;
    const long size = key == "material" ? 7 : key == "bolttype" ? 7 : 10;
    return code >= -1 && code < size;
}

std::vector<MSXML2::IXMLDOMNodePtr> ElementChildren(const MSXML2::IXMLDOMNodePtr& node) {
    std::vector<MSXML2::IXMLDOMNodePtr> elements;
    const MSXML2::IXMLDOMNodeListPtr children = node->childNodes();
    for (long at = 0; at < children->length(); ++at)
        if (children->item(at)->nodeType() == MSXML2::NODE_ELEMENT) elements.push_back(children->item(at));
    return elements;
}

// The parameters of the pool, lower-cased name to whether the first of that name is an
// ordinary one (a supplementary one takes its value from the table); false when the pool
// is malformed.
bool ReadPool(const MSXML2::IXMLDOMNodePtr& pool, Expected& expected, std::map<std::string, bool>& ordinary) {
    bool clean = OnlyAttributes(pool, {});
    for (const MSXML2::IXMLDOMNodePtr& para : pool ? ElementChildren(pool) : std::vector<MSXML2::IXMLDOMNodePtr>{}) {
        if (para->nodeName() != "PARA" || !ElementChildren(para).empty()) clean = false;
        if (!OnlyAttributes(para, {"NAME", "ATTR", "DEAL"})) clean = false;
        if (para->nodeName() != "PARA") continue;
        const std::string name = Attribute(para, "NAME").value_or("");
        if (name.empty()) clean = false;
        ordinary.emplace(AsciiLower(name), AsciiLower(Attribute(para, "ATTR").value_or("")) != "supplement");
        expected.inputs.Add(name.c_str());
        expected.inputs.Add(kGiven);
    }
    return clean;
}

Expected ReadReference(const MSXML2::IXMLDOMElementPtr& root) {
    Expected expected;
    if (!root || root->nodeName() != "CALRULE" || Attribute(root, "version") != "1.0") return expected;
    bool clean = OnlyAttributes(root, {"version"});
    std::vector<MSXML2::IXMLDOMNodePtr> records;
    std::vector<MSXML2::IXMLDOMNodePtr> pools;
    for (const MSXML2::IXMLDOMNodePtr& child : ElementChildren(root)) {
        if (child->nodeName() == "RECORD")
            records.push_back(child);
        else if (child->nodeName() == "PARAPOOL")
            pools.push_back(child);
        else
            clean = false;
    }
    std::map<std::string, bool> ordinary;
    clean = ReadPool(pools.empty() ? nullptr : pools.front(), expected, ordinary) && clean;
    clean = clean && !records.empty() && pools.size() <= 1;
    std::map<std::string, long> lengths;
    for (const MSXML2::IXMLDOMNodePtr& record : records) {
        const std::string type = Attribute(record, "TYPE").value_or("?");
        if ((type != "STEEL" && type != "BOLT") || !OnlyAttributes(record, {"TYPE"})) clean = false;
        long length = 0;
        for (const MSXML2::IXMLDOMNodePtr& item : ElementChildren(record)) {
            if (item->nodeName() != "ITEM" || !ElementChildren(item).empty()) clean = false;
            if (item->nodeName() != "ITEM") continue;
            const std::string deal = Attribute(item, "DEAL").value_or("");
            const std::string step = deal.substr(0, deal.find('$'));
            if (!step.empty() && step != "CAL" && step != "SPLIT" && step != "QUERY" && step != "PARAVAL")
                clean = false;
            if (!StepArguments(deal) || !OnlyAttributes(item, {"VAL", "DEAL"})) clean = false;
            if (!QueryValue(deal, Attribute(item, "VAL").value_or(""))) clean = false;
            if (step == "PARAVAL" || step == "SPLIT") {
                const auto parameter = ordinary.find(AsciiLower(Attribute(item, "VAL").value_or("")));
                if (parameter == ordinary.end())
                    clean = false;
                else if (step == "PARAVAL" && parameter->second)
                    expected.givenFields[type].push_back(expected.items[type] + length);
            }
            ++length;
        }
        if (length == 0) clean = false;
        expected.items[type] += length;
        if (const auto [first, fresh] = lengths.emplace(type, length); !fresh && first->second != length) clean = false;
    }
    expected.clean = clean;
    if (!clean) {
        expected.items.clear();
        expected.givenFields.clear();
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
    // Two folders deep, as a wizard's rule lies in its data folder, below a supplementary
    // table without entries (a rule that reads a table it cannot read is damaged).
    static const std::string folder = pv::fuzz::ScratchFile("GjData/楼梯");
    static const bool made = std::filesystem::create_directories(folder) || true;
    static const bool table =
        (pv::fuzz::WriteBytes(pv::fuzz::ScratchFile("GjData/SupplementPara.xml"), R"(<SUPPLEMENT version="1.0"/>)"),
         true);
    (void)made;
    (void)table;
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
    pv::fuzz::Require(messages.Texts().empty(), "reading shows no message");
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
        const auto given = expected.givenFields.find(kinds[kind]);
        for (const long field : given == expected.givenFields.end() ? std::vector<long>{} : given->second)
            pv::fuzz::Require(first[kind][static_cast<std::size_t>(field)] == kGiven, "a field gets the value given");
    }
    parser->ParseRule();
    for (int kind = 0; kind < 3; ++kind)
        pv::fuzz::Require(Evaluate(*parser, kind) == first[kind], "reading again gives the same rows");
    ICalcRuleReaderCreator::ReleasePtr(parser);
    return 0;
}
