#pragma once
// The wizards' XML data files (rule files, page lists, page files, supplementary
// tables): read through the DOM layer, which decodes them as every XML reader of the
// system does (UTF-8, or code page 936 that says so), and what is wrong in them named
// the one way the wizards show it.

#include <initializer_list>
#include <string>
#include <vector>

#include "CalcRuleReader_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"
#include "msxml/msxml.h"

namespace pv::rules::xml {

// The version every file of the rule language carries on its root.
inline constexpr const char* kVersion = "1.0";

// The document element of the file when it is named `root`; null when the file
// cannot be read or its root has another name, and then, when why is given, the
// reason (the reader's, which names the file and the line).
CALCRULEREADER_EXPORT MSXML2::IXMLDOMElementPtr LoadRoot(const CString& path, const char* root,
                                                         std::string* why = nullptr);

// The element children of that name, in document order.
CALCRULEREADER_EXPORT std::vector<MSXML2::IXMLDOMElementPtr> Children(const MSXML2::IXMLDOMNodePtr& parent,
                                                                      const char* name);
// Every element child, whatever its name, in document order.
CALCRULEREADER_EXPORT std::vector<MSXML2::IXMLDOMElementPtr> Elements(const MSXML2::IXMLDOMNodePtr& parent);

// The attribute's value; false, value untouched, when the element has none.
CALCRULEREADER_EXPORT bool ReadAttribute(const MSXML2::IXMLDOMElementPtr& element, const char* name, CString& value);
// The attribute's value, the empty text when missing.
CALCRULEREADER_EXPORT CString AttributeOrEmpty(const MSXML2::IXMLDOMElementPtr& element, const char* name);
// Why each attribute of the element that is none of `known` is a problem, in document
// order: "有不认识的属性“Path”", to follow the place of the element. A misspelt
// attribute would be read as a missing one without a word.
CALCRULEREADER_EXPORT std::vector<CString> UnknownAttributes(const MSXML2::IXMLDOMElementPtr& element,
                                                             std::initializer_list<const char*> known);
// Whether the element's "version" is exactly the language's version.
CALCRULEREADER_EXPORT bool HasCurrentVersion(const MSXML2::IXMLDOMElementPtr& element);

// Appends one problem of a data file: the kind of file as the user knows it
// ("计算规则文件", "页面文件" ...), its path in quotes, then the place and why. A text
// already listed is not listed again (six misspelt items of one record are one thing
// to mend).
CALCRULEREADER_EXPORT void AddFileProblem(CStringArray& problems, const char* kindOfFile, const CString& path,
                                          const CString& why);
// The problems of a file whose root could not be taken: unreadable (the reader's
// reason), or of a version other than kVersion. False when the root is good.
CALCRULEREADER_EXPORT bool RootProblem(CStringArray& problems, const char* kindOfFile, const CString& path,
                                       const MSXML2::IXMLDOMElementPtr& root, const std::string& unreadable);

}  // namespace pv::rules::xml
