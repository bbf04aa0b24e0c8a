#pragma once
// The rules file "SysDefRule.xml" as data: the items and the kinds' item sets, read from
// and written to the file's XML.
//
//   <计算规则 版本="1">
//     <计算项目>
//       <项目 名称="重量" 种类="1" 规则="长度*单重" 单位="kg"/>   (one per item)
//     </计算项目>
//     <构件类型>
//       <类型 路径="钢结构\梁\主梁">                              (one per kind)
//         <项目 名称="重量" 计算="1"/>                             (its set, in order)
//       </类型>
//     </构件类型>
//   </计算规则>

#include <deque>
#include <string>
#include <vector>

#include "mfc/cstring.h"

// One calculation item: its name, its kind (1 weight, 2 surface area, 3 coating area),
// its rule text and its unit.
struct RuleCodeStruct {
    CString name;
    int kind = 0;
    CString rule;
    CString unit;
};

namespace pv::rules {

struct KindItemSet {
    CString kindPath;
    std::vector<CString> pairs;  // name, switch ("1" or "0"), name, switch ...
};

struct RuleFile {
    std::deque<RuleCodeStruct> items;  // a deque: records are handed out by address
    std::vector<KindItemSet> kinds;

    const RuleCodeStruct* FindItem(const CString& name) const;
    KindItemSet* FindKind(const CString& kindPath);
};

// The texts a rules file accepts: an item name or a kind path is not empty, a switch is
// "0" or "1", a kind is 1 to 3; no text holds a control character.
bool IsValidItemSet(const CString& kindPath, const std::vector<CString>& pairs, std::string& error);

// Reads the bytes of a rules file (UTF-8, or the code page it declares). False, with the
// reason, for a file that is not a rules file or breaks the rules above (an item or a
// kind twice included); `file` is then left as it was.
bool ParseRuleFile(std::string bytes, RuleFile& file, std::string& error);
// The UTF-8 bytes of the file.
std::string WriteRuleFile(const RuleFile& file);

}  // namespace pv::rules
