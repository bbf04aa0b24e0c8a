#pragma once
// The equipment library the tests read, and helpers to compare what it lists.
//
// fixtures/PvSteelEquipment.equ, numbered in pre-order as a tree listing numbers it:
//   0 设备库 (root, no index)
//   1   钢结构设备 (category, 1)
//   2     吊车 (sub-category, 1)
//   3       单梁吊车 (type, 1, Equtype "1")
//   4         吊车梁节点 (node type below the type itself, 1)
//   5         LD5 (record, 2)
//   6           梁端节点 (node type: plates 端板, 加劲板, 端板2 of items 端板, 加劲板,
//   7..11         端板; bolts M20, M24 of item 螺栓)
//  12         附件 (sub-category, 3)
//  13         LD10 (record without node type, 4)
//  14       双梁吊车 (type, 2)
//  15   平台设备 (category, 2)

#include <string>
#include <vector>

#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace equtest {

inline const CString kTypePath = "钢结构设备\\吊车\\单梁吊车";
inline const CString kRecordPath = "钢结构设备\\吊车\\单梁吊车\\LD5";
inline const CString kRecordIndexPath = "1\\1\\1\\2";
inline const CString kBareRecordPath = "钢结构设备\\吊车\\单梁吊车\\LD10";

// The fixture file (read only: tests that save write elsewhere).
CString FixturePath();

std::vector<std::string> Texts(const CStringArray& texts);

}  // namespace equtest
