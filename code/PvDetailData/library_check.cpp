// Reading a library file: a library is taken only when each of its equipment nodes
// has a plain number as its node index. The indexes become the names of the
// gallery's files (a holder's index path, "\" turned into "$", names its drawing and
// slide libraries), so an index such as "/../../x" would name a file outside the
// gallery's folder: a library holding one is refused whole as damaged, as is one whose
// root has an index (it would start every index path).
#include <string_view>

#include "PvDetailData/EquipmentNodes.h"
#include "library_operations.h"

namespace pv::detaildata {
namespace {

// The first equipment node below `node` (depth first) whose index is no plain number.
const CXMLBase* FirstUnnumbered(CXMLBase& node) {
    const CXMLBase* found = nullptr;
    pv::xmlstore::ForEachChildOf<CMyComposite>(node, [&](CMyComposite& child) {
        if (!IsPlainNumber(child.GetNodeIndex().view()))
            found = &child;
        else
            found = FirstUnnumbered(child);
        return found == nullptr;
    });
    return found;
}

}  // namespace

bool IsPlainNumber(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool OpenLibrary(CTopXML& document, const CString& path, CString& error) {
    error.Empty();
    if (!document.InitXMLData(path, false)) {
        error = document.GetLastErrorText();
        return false;
    }
    // The root's index starts every index path, so it must be empty.
    const CXMLBase& root = *document.GetRoot();
    const CXMLBase* unnumbered = FirstUnnumbered(*document.GetRoot());
    if (!root.GetNodeIndex().IsEmpty())
        error = "根节点“" + root.GetNodeName() + "”的编号“" + root.GetNodeIndex() + "”不是空的";
    else if (unnumbered)
        error = "节点“" + unnumbered->GetDir(CString()) + "”的编号“" + unnumbered->GetNodeIndex() + "”不是数字";
    else
        return true;
    // Forgotten whole, file name included: nothing of it is used, and no save writes
    // an empty library over it.
    document.InitXMLData(CString(), false);
    return false;
}

}  // namespace pv::detaildata
