#include "reverse_lookup.h"

#include "PvBaseTools/CommandLine.h"
#include "ScratchStore/SearchData.h"
#include "tree_nodes.h"
#include "win32/paths.h"

namespace memberbrowser::lookup {

bool ReverseLookupList(const CMyTreeCtrl& tree, HTREEITEM item, const CStringArray& handles, CStringArray& out) {
    out.RemoveAll();
    if (item == nullptr || tree.KindOf(item) != CTreeNode::CPICCOM) return false;
    const HTREEITEM bigKind = tree.BigKindOf(item);
    const HTREEITEM smallKind = tree.SmallKindOf(item);
    const CString kinds = (bigKind ? tree.GetItemText(bigKind) : CString()) + "\\" +
                          (smallKind ? tree.GetItemText(smallKind) : CString());
    for (const CString& handle : handles) {
        out.Add(handle);
        out.Add(tree.GetItemText(item));
        out.Add(kinds);
    }
    return true;
}

bool SendReverseLookup(const CString& projectFolder, const CStringArray& list, CString& error) {
    const CString path = projectFolder + "\\TempFile.xml";
    // The search reads what the last lookup left: an unwritten file must not start it.
    if (!CGet_SearchData::Set_Data(path, "1", list, CStringArray())) {
        error.Format("无法写入查找交换文件 %s，未启动反查。", path.GetString());
        return false;
    }
    PostCommandLine("_rptsearch");
    PostCommandLine("\n");
    return true;
}

}  // namespace memberbrowser::lookup
