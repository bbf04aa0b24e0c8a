// The DOM layer (platform/msxml): decoding, the node tree and XPath selection. The input
// is an XPath expression on its first line and an XML file after it. A load either gives
// a document element and no reason, or a reason and an empty document; every node of a
// loaded tree answers its type, name, value, children and attributes consistently; an
// element's text is the text of everything below it in document order; and a selection
// gives a single node exactly when it gives a non-empty list.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "msxml/msxml.h"

namespace {

using namespace MSXML2;

// Longer expressions add nothing the fuzzer cannot reach with these, and the code's own
// expressions are short.
constexpr std::size_t kMaxXPathBytes = 128;

bool IsTextLike(DOMNodeType type) { return type == NODE_TEXT || type == NODE_CDATA_SECTION; }

void CheckAttributes(const IXMLDOMNode& node) {
    const IXMLDOMNamedNodeMapPtr attributes = node.attributes();
    if (node.nodeType() != NODE_ELEMENT) {
        pv::fuzz::Require(attributes == nullptr, "only elements have attributes");
        return;
    }
    pv::fuzz::Require(attributes != nullptr, "an element has an attribute map");
    const auto* element = dynamic_cast<const IXMLDOMElement*>(&node);
    pv::fuzz::Require(element != nullptr, "an element node is an IXMLDOMElement");
    for (long at = 0; at < attributes->length(); ++at) {
        const IXMLDOMNodePtr attribute = attributes->item(at);
        pv::fuzz::Require(attribute && attribute->nodeType() == NODE_ATTRIBUTE, "an attribute is an attribute node");
        pv::fuzz::Require(attribute->childNodes()->length() == 0, "an attribute has no child nodes");
        pv::fuzz::Require(attribute->text() == attribute->nodeValue(), "an attribute's text is its value");
        // The first attribute of a name answers for it.
        const IXMLDOMNodePtr named = attributes->getNamedItem(attribute->nodeName());
        pv::fuzz::Require(named != nullptr, "an attribute is found by its name");
        pv::fuzz::Require(element->getAttribute(attribute->nodeName()) == named->nodeValue(),
                          "getAttribute gives the value of the attribute of that name");
    }
    pv::fuzz::Require(attributes->item(attributes->length()) == nullptr && attributes->item(-1) == nullptr,
                      "no attribute outside the map");
}

// Walks the tree without recursion (a deep document must not blame the harness) and
// returns the text of the node, built bottom-up from the children: text and CDATA
// nodes give their value, elements their own text.
std::string WalkAndCollectText(const IXMLDOMNodePtr& top) {
    struct Frame {
        IXMLDOMNodePtr node;
        IXMLDOMNodeListPtr children;
        long next = 0;
        std::string text;
    };
    std::vector<Frame> stack;
    stack.push_back({top, top->childNodes(), 0, {}});
    std::string result;
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next == 0) {
            pv::fuzz::Require(frame.node->nodeType() != NODE_INVALID, "every node has a type");
            CheckAttributes(*frame.node);
        }
        if (frame.next < frame.children->length()) {
            IXMLDOMNodePtr child = frame.children->item(frame.next++);
            pv::fuzz::Require(child != nullptr, "a child list holds no null node");
            const DOMNodeType type = child->nodeType();
            if (type == NODE_ELEMENT) {
                IXMLDOMNodeListPtr grandchildren = child->childNodes();
                stack.push_back({std::move(child), std::move(grandchildren), 0, {}});
                continue;
            }
            pv::fuzz::Require(type != NODE_DOCUMENT && type != NODE_ATTRIBUTE, "no document or attribute below a node");
            pv::fuzz::Require(child->text() == child->nodeValue(), "a leaf node's text is its value");
            if (IsTextLike(type)) frame.text += child->nodeValue();
            continue;
        }
        pv::fuzz::Require(frame.children->item(frame.next) == nullptr, "no child beyond the list");
        std::string text = std::move(frame.text);
        stack.pop_back();
        if (stack.empty())
            result = std::move(text);
        else
            stack.back().text += text;
    }
    return result;
}

void CheckSelection(const IXMLDOMNode& from, const std::string& xpath) {
    const IXMLDOMNodeListPtr list = from.selectNodes(xpath);
    const IXMLDOMNodePtr single = from.selectSingleNode(xpath);
    const bool any = list && list->length() > 0;
    pv::fuzz::Require(any == (single != nullptr), "a single node is selected exactly when the list has nodes");
    if (!list) return;
    for (long at = 0; at < list->length(); ++at) {
        const IXMLDOMNodePtr found = list->item(at);
        pv::fuzz::Require(found && found->nodeType() != NODE_INVALID, "a selected node has a type");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = pv::fuzz::ScratchFile("input.xml");
    const std::string_view input = pv::fuzz::AsText(data, size);
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos || lineEnd > kMaxXPathBytes) return 0;
    const std::string xpath(input.substr(0, lineEnd));
    pv::fuzz::WriteBytes(file, input.substr(lineEnd + 1));

    const IXMLDOMDocumentPtr document = CreateDOMDocument();
    const bool loaded = document->load(file);
    const IXMLDOMElementPtr root = document->documentElement();
    pv::fuzz::Require(loaded == document->parseErrorReason().empty(), "a load fails exactly when it gives a reason");
    pv::fuzz::Require(loaded == (root != nullptr), "a loaded document has a document element, a failed one none");
    pv::fuzz::Require(document->nodeType() == NODE_DOCUMENT && document->nodeName() == "#document",
                      "the document is a document node");
    CheckSelection(*document, xpath);
    if (!loaded) return 0;

    pv::fuzz::RequireSame(WalkAndCollectText(root), root->text(), "an element's text is the text below it");
    CheckSelection(*root, xpath);
    return 0;
}
