#pragma once
// The counts a result file brings in. Every count of the tree (a folder's, a
// component's, a row's, an instance's) is one a count field takes; a count a damaged
// file holds outside 0..kMostCounted would bill negative or untold quantities, so
// such a file is refused as damaged, naming where the count stands.

#include <optional>

#include "mfc/cstring.h"

class CComposite;

// What tells the first count of the tree from root that is no count, e.g.
// 构件“GL-9”的数量-5不在0到999999之间; none when every count is one.
std::optional<CString> FindCountOutOfRange(CComposite& root);
