/*
 * Helpers for reading rule data files through the XML DOM and for wording what is wrong with them.
 * LoadRoot yields the root element or a reason, the element and attribute readers walk on from
 * there, and RootProblem turns a missing root or a wrong version into one line of a problem list.
 * The readers accept a null element and find nothing in it, so a failed load need not be checked
 * before each call.
 */
#include "CalcRuleReader/DataFiles.h"

#include <algorithm>

namespace pv::rules::xml {

// Each failure gives null. `why` may be null; otherwise it is overwritten each time and ends up
// empty on success.
MSXML2::IXMLDOMElementPtr LoadRoot(const CString& path, const char* root, std::string* why) {
    std::string reason;
    MSXML2::IXMLDOMElementPtr element;
    if (path.IsEmpty()) {
        reason = "no file named";
    } else if (const MSXML2::IXMLDOMDocumentPtr document = MSXML2::CreateDOMDocument(); !document->load(path.view())) {
        reason = document->parseErrorReason();
    } else if (element = document->documentElement(); !element || element->nodeName() != root) {
        reason = path.str() + ": the root element is not " + root;
        element = nullptr;
    }
    if (why) *why = reason;
    return element;
}

// Child nodes also include text and comments, which are left out here; document order is kept.
std::vector<MSXML2::IXMLDOMElementPtr> Elements(const MSXML2::IXMLDOMNodePtr& parent) {
    std::vector<MSXML2::IXMLDOMElementPtr> elements;
    if (!parent) return elements;
    const MSXML2::IXMLDOMNodeListPtr children = parent->childNodes();
    for (long at = 0; at < children->length(); ++at) {
        const MSXML2::IXMLDOMNodePtr child = children->item(at);
        if (child->nodeType() == MSXML2::NODE_ELEMENT)
            elements.push_back(std::dynamic_pointer_cast<MSXML2::IXMLDOMElement>(child));
    }
    return elements;
}

// Looks at direct children only, and the name must match in case too.
std::vector<MSXML2::IXMLDOMElementPtr> Children(const MSXML2::IXMLDOMNodePtr& parent, const char* name) {
    std::vector<MSXML2::IXMLDOMElementPtr> elements = Elements(parent);
    std::erase_if(elements, [name](const MSXML2::IXMLDOMElementPtr& element) { return element->nodeName() != name; });
    return elements;
}

// Leaves `value` untouched when it returns false; an attribute that is present but empty counts as
// read.
bool ReadAttribute(const MSXML2::IXMLDOMElementPtr& element, const char* name, CString& value) {
    if (!element) return false;
    std::optional<std::string> text = element->getAttribute(name);
    if (!text) return false;
    value = CString(std::move(*text));
    return true;
}

CString AttributeOrEmpty(const MSXML2::IXMLDOMElementPtr& element, const char* name) {
    CString value;
    ReadAttribute(element, name, value);
    return value;
}

// With only "version" known, an element carrying "version" and "size" gives one problem, naming
// "size".
std::vector<CString> UnknownAttributes(const MSXML2::IXMLDOMElementPtr& element,
                                       std::initializer_list<const char*> known) {
    std::vector<CString> problems;
    const MSXML2::IXMLDOMNamedNodeMapPtr attributes = element ? element->attributes() : nullptr;
    for (long at = 0; attributes && at < attributes->length(); ++at) {
        const std::string name = attributes->item(at)->nodeName();
        if (std::none_of(known.begin(), known.end(), [&](const char* wanted) { return name == wanted; }))
            problems.push_back(CString("有不认识的属性“") + name.c_str() + "”");
    }
    return problems;
}

bool HasCurrentVersion(const MSXML2::IXMLDOMElementPtr& element) {
    CString version;
    return ReadAttribute(element, "version", version) && version == kVersion;
}

// The same text is listed once, so a file checked repeatedly does not fill the list.
void AddFileProblem(CStringArray& problems, const char* kindOfFile, const CString& path, const CString& why) {
    CString text;
    text.Format("%s“%s”%s", kindOfFile, path.GetString(), why.GetString());
    for (INT_PTR at = 0; at < problems.GetSize(); ++at)
        if (problems[at] == text) return;
    problems.Add(text);
}

// True means a problem was added and the file should not be used. `unreadable` matters only when
// the root is null, and a root without a version is reported with an empty one.
bool RootProblem(CStringArray& problems, const char* kindOfFile, const CString& path,
                 const MSXML2::IXMLDOMElementPtr& root, const std::string& unreadable) {
    CString why;
    if (!root)
        why = "无法读取：" + CString(unreadable);
    else if (!HasCurrentVersion(root))
        why.Format("的版本为“%s”，应为“%s”", AttributeOrEmpty(root, "version").GetString(), kVersion);
    if (why.IsEmpty()) return false;
    AddFileProblem(problems, kindOfFile, path, why);
    return true;
}

}  // namespace pv::rules::xml
