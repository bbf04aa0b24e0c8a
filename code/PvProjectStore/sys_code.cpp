/*
 * Reads and edits the system-code tree of the project document and converts between codes and tree
 * paths. Methods that take a path find the node through NodeAt, check its class and move the data
 * with ReadItem or WriteItem. The edits change the document in memory; saving it is left to the
 * caller. The conversions work on text alone: SysCodeDivide and SysCodeCombine handle the "&"
 * form, and the tree path methods add or drop the "全部" root and the "*" marks.
 */
#include <cstdlib>

#include "PvProjectStore/SysCode.h"
#include "project_document.h"

namespace pv::project {
namespace {

constexpr const char* kSysCodeNode = "系统编号";

CSysCodeNode* CodeNode() { return ProjectDocument::Get().FindCodeNode(kSysCodeNode); }

// The node at a name path relative to the system-code node.
CXMLBase* NodeAt(const CString& path) {
    CSysCodeNode* codes = CodeNode();
    if (!codes) return nullptr;
    // The empty path names the tree itself, whose children are the specialities.
    if (path.IsEmpty()) return codes;
    // The flag true looks the path up by node names; GetNamePath passes false to look up by index.
    return ProjectDocument::Get().Top().GetNodeItem(codes->GetNodeName() + "\\" + path, true);
}

void ReadItem(const CXMLBase& item, SysCodeInfo& info) {
    info.m_strName = item.GetNodeName();
    CString text;
    item.GetAttText("颜色", text);
    info.m_nColor = std::atoi(text);
    info.m_nNumber = static_cast<int>(std::atol(item.GetNodeIndex()));
    // Emptied first, so that a remark from an earlier use of info cannot remain if the item
    // supplies none.
    info.m_strRemark.Empty();
    item.GetAttText("备注", info.m_strRemark);
}

void WriteItem(CXMLBase& item, const SysCodeInfo& info) {
    item.SetNodeName(info.m_strName);
    CString number;
    number.Format("%d", info.m_nColor);
    item.SetAttText("颜色", number);
    // A positive number becomes the node's index. Zero or less keeps an index that is already
    // there; only an item without one, and with a parent, is given a unique index by that parent.
    if (info.m_nNumber > 0) {
        number.Format("%d", info.m_nNumber);
        item.SetNodeIndex(number);
    } else if (item.GetNodeIndex().IsEmpty() && item.GetParent()) {
        item.SetNodeIndex(static_cast<CXMLComposite*>(item.GetParent())->GetUniqueIndex());
    }
    item.SetAttText("备注", info.m_strRemark);
}

// The components of a node's path below the system-code node, by name or index.
CString PathBelowCodeNode(CXMLBase* node, bool byName) {
    CSysCodeNode* codes = CodeNode();
    CString path;
    // Climbs from the node to the system-code node, putting each component in front of the path. A
    // node outside the tree runs out of parents and gives an empty path, as does the system-code
    // node itself.
    for (; node && node != codes; node = node->GetParent()) {
        const CString component = byName ? node->GetNodeName() : node->GetNodeIndex();
        path = path.IsEmpty() ? component : component + "\\" + path;
    }
    return node == codes ? path : CString();
}

}  // namespace
}  // namespace pv::project

using namespace pv::project;

bool CISysCode::GetSysCodeInfo(const CString& path, SysCodeInfo& info) {
    const CXMLBase* item = pv::xmlstore::NodeAs<CSysCodeItem>(NodeAt(path));
    if (!item) return false;
    ReadItem(*item, info);
    return true;
}

// Writing the info also sets the node's name, so after a rename the old path no longer finds the
// item.
bool CISysCode::SetSysCodeInfo(const CString& path, const SysCodeInfo& info) {
    CXMLBase* item = pv::xmlstore::NodeAs<CSysCodeItem>(NodeAt(path));
    if (!item) return false;
    WriteItem(*item, info);
    return true;
}

// Appends a newly allocated SysCodeInfo per item and keeps what infos already holds. The path must
// name a CSysCodeSpec, otherwise infos is left alone.
bool CISysCode::GetAllCodeInfos(const CString& specPath, SysCodeInfoArray& infos) {
    CSysCodeSpec* spec = pv::xmlstore::NodeAs<CSysCodeSpec>(NodeAt(specPath));
    if (!spec) return false;
    pv::xmlstore::ForEachChildOf<CSysCodeItem>(*spec, [&](CSysCodeItem& item) {
        auto* info = new SysCodeInfo;
        ReadItem(item, *info);
        infos.Add(info);
    });
    return true;
}

// Replaces the whole set: the existing CSysCodeItem children go first, then one new item is added
// per entry, in array order. Null entries are skipped, and children of other classes stay.
bool CISysCode::SetAllCodeInfos(const CString& specPath, const SysCodeInfoArray& infos) {
    CSysCodeSpec* spec = pv::xmlstore::NodeAs<CSysCodeSpec>(NodeAt(specPath));
    if (!spec) return false;
    pv::xmlstore::ForEachChildOf<CSysCodeItem>(*spec, [&](CSysCodeItem& item) { spec->Remove(&item, true); });
    for (const SysCodeInfo* info : infos) {
        if (!info) continue;
        auto* item = new CSysCodeItem;
        WriteItem(*item, *info);
        spec->Add(item);
    }
    return true;
}

// The names are cleared before the lookup, so an unknown path returns false with an empty list.
bool CISysCode::GetSubNodeNames(const CString& path, CStringArray& names) {
    names.RemoveAll();
    CXMLBase* node = NodeAt(path);
    if (!node) return false;
    pv::xmlstore::ForEachChild(*node, [&](CXMLBase& child) { names.Add(child.GetNodeName()); });
    return true;
}

CString CISysCode::GetIndexPath(const CString& namePath) { return PathBelowCodeNode(NodeAt(namePath), false); }

// The index path is relative to the system-code node, so that node's own index is put in front for
// the lookup from the top.
CString CISysCode::GetNamePath(const CString& indexPath) {
    CSysCodeNode* codes = CodeNode();
    if (!codes) return CString();
    CXMLBase* node = ProjectDocument::Get().Top().GetNodeItem(codes->GetNodeIndex() + "\\" + indexPath, false);
    return PathBelowCodeNode(node, true);
}

// Splits at each "&" that has no backslash before it and drops empty parts. "A\&B&C" gives "A&B"
// and "C", and "A&&B" gives two parts. The result is true for any input, so callers have to look
// at count.
bool CISysCode::SysCodeDivide(const CString& code, CStringArray& parts, int& count) {
    parts.RemoveAll();
    CString part;
    const auto flush = [&] {
        if (!part.IsEmpty()) parts.Add(part);
        part.Empty();
    };
    for (int at = 0; at < code.GetLength(); ++at) {
        const char ch = code[at];
        // The backslash has already been added to the part, so it is overwritten by the "&" it
        // escapes.
        if (ch == '&' && !part.IsEmpty() && part[part.GetLength() - 1] == '\\') {
            part.SetAt(part.GetLength() - 1, '&');
        } else if (ch == '&') {
            flush();
        } else {
            part += ch;
        }
    }
    flush();
    count = static_cast<int>(parts.GetSize());
    return true;
}

bool CISysCode::SysCodeCombine(CString& code, const CStringArray& parts) {
    // An "&" inside a part is escaped, so that dividing the code gives the parts back.
    code.Empty();
    for (INT_PTR at = 0; at < parts.GetSize(); ++at) {
        CString part = parts[at];
        part.Replace("&", "\\&");
        if (at > 0) code += "&";
        code += part;
    }
    return true;
}

CString CISysCode::SysTypeIntToStr(int type) {
    switch (type) {
        case 1: return "A";
        case 2: return "B";
        case 3: return "C";
        default: return CString();
    }
}

// Codes with one or two parts point at a "*" entry that repeats the last part: "S" gives "全部\S\*S"
// and "S&A" gives "全部\S\A\*A". Three parts name the entry directly; no parts or more than three
// give an empty path.
CString CISysCode::SysCodeToTreePath(const CString& code) {
    CStringArray parts;
    int count = 0;
    SysCodeDivide(code, parts, count);
    switch (count) {
        case 1: return "全部\\" + parts[0] + "\\*" + parts[0];
        case 2: return "全部\\" + parts[0] + "\\" + parts[1] + "\\*" + parts[1];
        case 3: return "全部\\" + parts[0] + "\\" + parts[1] + "\\" + parts[2];
        default: return CString();
    }
}

// Undoes SysCodeToTreePath by dropping the repeated last part. "全部\S\A\*A" becomes "S&A&A" and
// then "S&A"; "全部\S\*S" becomes "S&S" and then "S". Three parts whose last two differ are returned
// whole.
CString CISysCode::TreePathToSysCode(const CString& treePath) {
    CString code = treePath;
    code.Replace("全部\\", "");
    code.Replace("\\", "&");
    code.Remove('*');
    const int first = code.Find('&');
    if (first < 0) return code;
    const int second = code.Find('&', first + 1);
    if (second >= 0 && code.Find('&', second + 1) < 0) {
        if (code.Mid(first + 1, second - first - 1) == code.Mid(second + 1)) return code.Left(second);
    } else if (second < 0 && code.Left(first) == code.Mid(first + 1)) {
        return code.Left(first);
    }
    return code;
}

// The root "全部" is added only when there are items, so an empty result means an unknown path or a
// speciality without codes.
void CISysCode::SysCodeAryToTreePath(const CString& specPath, CStringArray& treePaths) {
    treePaths.RemoveAll();
    SysCodeInfoArray infos;
    if (!GetAllCodeInfos(specPath, infos) || infos.IsEmpty()) return;
    treePaths.Add("全部");
    for (const SysCodeInfo* info : infos) treePaths.Add(SysCodeToTreePath(info->m_strName));
}
