// CInterItem: the node variables of connection-node items.
#include <memory>
#include <vector>

#include "PvAttribStore/InterItem.h"
#include "PvJointSchema/NodeTypeDesc.h"
#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "PvSysStore/SysAtt.h"
#include "item_records.h"
#include "store_text.h"
#include "tree_walk.h"
#include "win32/message_box.h"

using pv::attribstore::AppendClone;
using pv::attribstore::ItemAt;
using pv::xmlstore::ForEachChildOf;

namespace {

// The variables a variable item of each part kind carries, in their order.
struct KindVariables {
    // Compared with a variable item's GetStrType(), and also the kind name handed to the
    // CISysDetail lookups, so it must match both spellings exactly.
    const char* kind;
    std::vector<const char*> names;
};

// The table is built on the first call. Its row order matters too: ChangeNodeTypeDesc appends the
// default items of an undefined node in this order.
const std::vector<KindVariables>& VariablesByKind() {
    static const std::vector<KindVariables> table = {
        {"plate", {"Name", "Material", "Num", "Len", "Width", "Thick"}},
        {"boltgroup", {"Name", "BoltType", "Num", "BoltDiam", "BoltGrade", "Len"}},
        {"bolt", {"Name", "Material", "Num", "MaoDiam", "Len", "DLen", "DWidth", "DThick", "DMaterial"}},
        {"linkbar", {"Name", "Material", "SectType", "Sect", "Len"}},
    };
    return table;
}

// A null result is an ordinary outcome: ChangeNodeTypeDesc then copies the definition's variables
// as they are.
const KindVariables* VariablesOf(const CString& kind) {
    for (const KindVariables& row : VariablesByKind())
        if (kind == row.kind) return &row;
    return nullptr;
}

// Node kinds whose items carry no variable items when their definition has none.
constexpr const char* kKindsWithoutDefaults[] = {"2\\2\\6\\2\\2", "2\\2\\6\\2\\3", "2\\2\\6\\2\\5"};

// Returns the stored pointer of the first match, not a copy, so callers clone it before putting it
// under another item.
CVarDesc* FindVariable(const AcArray<CVarDesc*>& variables, const char* name) {
    for (CVarDesc* variable : variables)
        if (variable->GetName() == name) return variable;
    return nullptr;
}

// Fills a rebuilt variable item with the variables its kind carries: the
// definition's, else the system default of the item's folder; a variable neither
// has is reported and left out.
void FillKnownKind(CVarItemDesc& rebuilt, const KindVariables& kind, const AcArray<CVarDesc*>& defined,
                   const CString& folderPath) {
    for (const char* name : kind.names) {
        CVarDesc* variable = FindVariable(defined, name);
        // The fallback is decided variable by variable. For a "plate" whose definition has only
        // "Name" and "Num", those two are cloned from it while "Material", "Len", "Width" and
        // "Thick" are looked up in the system defaults.
        if (!variable) variable = CISysDetail::GetSysVarDesc(folderPath, kind.kind, name);
        if (variable) {
            AppendClone(*variable, rebuilt);
            continue;
        }
        const CString text = CString("steelsysatt文件出错，未找到变量") + name + "的定义";
        MessageBoxA(nullptr, text, nullptr, MB_OK);
    }
}

}  // namespace

// Appends to varItems without emptying it. The entries point at the nodes in the tree, so they are
// not to be used after ChangeNodeTypeDesc has replaced the items.
bool CInterItem::GetVarItemDescArray(const CString& path, AcArray<CVarItemDesc*>& varItems) {
    CAttDataItem* item = ItemAt(path);
    return item && ForEachChildOf<CVarItemDesc>(*item, [&](CVarItemDesc& varItem) {
               varItems.append(&varItem);
               return true;
           });
}

bool CInterItem::GetVarItemNumOfName(const CString& path, const CString& varItemName, int& num) {
    // Zeroed before the first early return, so every false result leaves 0 in num.
    num = 0;
    CAttDataItem* item = ItemAt(path);
    if (!item) return false;
    const CVarItemDesc* varItem = pv::xmlstore::FirstChildOf<CVarItemDesc>(
        *item, [&](const CVarItemDesc& candidate) { return candidate.GetName() == varItemName; });
    if (!varItem) return false;
    AcArray<CVarDesc*> variables;
    varItem->GetVarDescArray(variables);
    // A missing "Num" gives false, whereas a "Num" whose text has no leading number gives true
    // with num 0.
    const CVarDesc* count = FindVariable(variables, "Num");
    if (!count) return false;
    num = pv::attribstore::DecimalInt(count->GetRealValue());
    return true;
}

// Replaces the variable items below the node at path with ones rebuilt from nodeType. The null
// checks come before the removal, so a missing type or item leaves the tree unchanged. A variable
// that cannot be found does not turn the result false.
bool CInterItem::ChangeNodeTypeDesc(const CString& path, CNodeTypeDesc* nodeType, const CString& detailIndexPath) {
    if (!nodeType) return false;
    CAttDataItem* item = ItemAt(path);
    if (!item) return false;

    // The items are gathered first and removed afterwards, because removing children during the
    // walk would change the list being walked.
    std::vector<CVarItemDesc*> old;
    if (!ForEachChildOf<CVarItemDesc>(*item, [&](CVarItemDesc& varItem) {
            old.push_back(&varItem);
            return true;
        }))
        return false;
    for (CVarItemDesc* varItem : old) item->Remove(varItem, true);

    // The system defaults are looked up by the parent path: "2\2\6" gives "2\2". A path without a
    // backslash serves as its own folder, unlike FolderOf, which returns an empty text for it.
    const int lastSeparator = path.ReverseFind('\\');
    const CString folderPath = lastSeparator >= 0 ? path.Left(lastSeparator) : path;

    AcArray<CVarItemDesc*> definitions;
    nodeType->GetVarItemDescArray(definitions);
    for (CVarItemDesc* definition : definitions) {
        // The copy goes through the attribute list: bring the definition's up to
        // date with its members first, as saving it would.
        definition->RefreshAttListWithMember();
        auto rebuilt = std::make_unique<CVarItemDesc>();
        // CopyData fills the attribute list, and the refresh after it carries the values into the
        // members. It has to precede the GetStrType() call below, which chooses the variables.
        rebuilt->CopyData(definition);
        rebuilt->RefreshMemberWithAttList();
        // The item joins the tree before it gets its variables, so they are added to a node the
        // tree already owns. A refused item is deleted by AdoptChild and its definition is
        // skipped.
        CVarItemDesc* added = pv::attribstore::AdoptChild(*item, std::move(rebuilt));
        if (!added) continue;
        AcArray<CVarDesc*> defined;
        definition->GetVarDescArray(defined);
        // For a known kind the table decides the content and the order, so variables of the
        // definition outside the row are not carried over. An unknown kind gets all of the
        // definition's variables in their own order.
        if (const KindVariables* kind = VariablesOf(added->GetStrType())) {
            FillKnownKind(*added, *kind, defined, folderPath);
        } else {
            for (CVarDesc* variable : defined) AppendClone(*variable, *added);
        }
    }

    // Defaults apply only when the type defines no items at all. The listed index paths then stay
    // without variable items; other nodes receive one item for each table kind that has a system
    // default.
    if (definitions.isEmpty()) {
        for (const char* kind : kKindsWithoutDefaults)
            if (detailIndexPath == kind) return true;
        for (const KindVariables& kind : VariablesByKind())
            if (CVarItemDesc* defaults = CISysDetail::GetSysVarItemDesc(folderPath, kind.kind))
                AppendClone(*defaults, *item);
    }
    return true;
}
