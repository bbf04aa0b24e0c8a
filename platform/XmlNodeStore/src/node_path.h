#pragma once
// Name paths and index paths: building a node's path and finding the node at one.
// The rule is documented with CXMLBase (xml_base.h).

#include <string_view>

#include "mfc/cstring.h"

class CXMLBase;

namespace pv::xmlstore {

inline constexpr char kPathSeparator = '\\';

// The node's path from the top of its tree, with `below` appended when not empty.
CString BuildPath(const CXMLBase& node, bool byName, const CString& below);

// The node at the path below `start` (the empty path is `start`). A path whose
// first component is start's own non-empty component is tried without it first,
// then as it stands. Among siblings of the same name, the first in order that
// leads to the whole path wins. Null when no node fits.
CXMLBase* ResolvePath(CXMLBase& start, std::string_view path, bool byName);

}  // namespace pv::xmlstore
