#pragma once
// Reading the library's XML files through the DOM layer, which decodes them as
// every XML reader of the system does (UTF-8, or code page 936 that says so).

#include <string>
#include <vector>

#include "mfc/cstring.h"
#include "msxml/msxml.h"

namespace pv::rules::xml {

// The version every file of the rule language carries on its root.
inline constexpr const char* kVersion = "1.0";

// The document element of the file when it is named `root`; null when the file
// cannot be read or its root has another name, and then, when why is given, the
// reason (the reader's, which names the file and the line).
MSXML2::IXMLDOMElementPtr LoadRoot(const CString& path, const char* root, std::string* why = nullptr);

// The element children of that name, in document order.
std::vector<MSXML2::IXMLDOMElementPtr> Children(const MSXML2::IXMLDOMNodePtr& parent, const char* name);
// Every element child, whatever its name, in document order.
std::vector<MSXML2::IXMLDOMElementPtr> Elements(const MSXML2::IXMLDOMNodePtr& parent);

// The attribute's value; false, value untouched, when the element has none.
bool ReadAttribute(const MSXML2::IXMLDOMElementPtr& element, const char* name, CString& value);
// The attribute's value, the empty text when missing.
CString AttributeOrEmpty(const MSXML2::IXMLDOMElementPtr& element, const char* name);
// Whether the element's "version" is exactly the language's version.
bool HasCurrentVersion(const MSXML2::IXMLDOMElementPtr& element);

}  // namespace pv::rules::xml
