#include "wizard_components.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "MemberModel/CalSecSize.h"
#include "MemberModel/FaceUser.h"
#include "browser_state.h"
#include "component_tree.h"
#include "mfc/app.h"
#include "mfc/wnd.h"
#include "tree_nodes.h"

namespace memberbrowser {

namespace {

constexpr const char* kCaption = "Parvexsoft";
// Rows a wizard made carry this tag, so they can be told from rows entered by hand.
constexpr int kWizardRowTag = 1;

// The name, or the name followed by the first number that makes it differ from every
// node below the parent, as names the project gives new nodes are made. A name that
// ends in a digit (an atlas code, "B1-1") gets its number in brackets from 2 on
// ("B1-1(2)"): "B1-11" would read as another code.
CString NameOfItsOwn(long parentId, const CString& name) {
    CStringArray rows;  // six texts a child node, its name fourth
    CFaceUser::GetChildTreeStrAry(parentId, &rows);
    std::set<std::string> taken;
    for (INT_PTR at = 3; at < rows.GetSize(); at += 6) taken.insert(rows[at].str());
    if (!taken.contains(name.str())) return name;
    const bool endsInDigit = !name.IsEmpty() && name[name.GetLength() - 1] >= '0' && name[name.GetLength() - 1] <= '9';
    CString candidate;
    for (int number = endsInDigit ? 2 : 1;; ++number) {
        candidate.Format(endsInDigit ? "%s(%d)" : "%s%d", name.GetString(), number);
        if (!taken.contains(candidate.str())) return candidate;
    }
}

class FaceUserWizardModel final : public WizardComponentModel {
public:
    long Create(WizardResult& result, long smallKindId) override {
        result.name = NameOfItsOwn(smallKindId, result.name);
        CStringArray noCalcRows;
        return CFaceUser::CreateWizCom(result.name, &result.parameters, &result.steelRows, &result.boltRows,
                                       &noCalcRows, smallKindId);
    }
    const CStringArray* StoredParameters(long id) override { return CFaceUser::GetPtrPicAry(id); }
    void RemoveWizardRows(long id) override {
        CFaceUser::ClearGjOfCom(static_cast<int>(id), PV_STEEL, kWizardRowTag);
        CFaceUser::ClearGjOfCom(static_cast<int>(id), PV_BOLT, kWizardRowTag);
    }
    void Update(long id, WizardResult& result) override {
        CStringArray noCalcRows;
        CFaceUser::AddGjToWizCom(static_cast<int>(id), &result.steelRows, &result.boltRows, &noCalcRows, kWizardRowTag);
        CFaceUser::SetPtrPicAry(id, &result.parameters);
    }
};

// The item new nodes go under: the selection, or its parent for a component.
HTREEITEM InsertionParent(const CMyTreeCtrl& tree) {
    HTREEITEM selected = tree.GetSelectedItem();
    if (selected == nullptr) return nullptr;
    const int kind = tree.KindOf(selected);
    if (kind == CTreeNode::CCOMPONENT || kind == CTreeNode::CPICCOM) return tree.GetParentItem(selected);
    return selected;
}

int Ask(CWnd* owner, const char* text, UINT type) {
    return owner ? owner->MessageBox(text, kCaption, type) : AfxMessageBox(text, type);
}

// The steel rows (six texts each: kind, size, length, grade, count, remark) whose size
// the section catalogue cannot weigh would count 0 kg: the user is told which sizes.
void ReportSectionsWithoutWeight(CWnd* owner, const CStringArray& steelRows) {
    std::vector<std::string> unknown;
    for (INT_PTR at = 0; at + 6 <= steelRows.GetSize(); at += 6) {
        double weight = 0;
        if (CalSecSize::GetSingleWeight(weight, steelRows[at], steelRows[at + 1], std::atof(steelRows[at + 2]),
                                        false) &&
            weight > 0)
            continue;
        const std::string size = steelRows[at].str() + " " + steelRows[at + 1].str();
        if (std::find(unknown.begin(), unknown.end(), size) == unknown.end()) unknown.push_back(size);
    }
    if (unknown.empty()) return;
    std::string text = "截面库中没有以下规格，这些材料的重量计为0：";
    for (const std::string& size : unknown) text += "\n" + size;
    Ask(owner, text.c_str(), MB_OK | MB_ICONWARNING);
}

// The selection changed under the tree's director: it fills the grids again.
void ReportSelectionChange(CMyTreeCtrl& tree) {
    if (CDirect* director = tree.GetDirect()) director->CtrlSelChange(&tree);
}

}  // namespace

WizardComponentModel& ProjectWizardModel() {
    static FaceUserWizardModel model;
    return model;
}

CString StoredWizardType(const CStringArray& parameters) {
    for (INT_PTR i = 0; i + 1 < parameters.GetSize(); ++i)
        if (parameters[i] == "WIZTYPE") return parameters[i + 1];
    return CString();
}

bool NewWizardComponent(const WizardContext& context, int type) {
    CMyTreeCtrl& tree = context.tree;
    HTREEITEM smallKind = tree.SmallKindOf(InsertionParent(tree));
    if (smallKind == nullptr) return false;
    const CString kindLabel = tree.GetItemText(smallKind);
    if (kindLabel.IsEmpty()) return false;
    WizardResult result;
    if (!context.plugs.RunNew(type, kindLabel, result)) return false;
    ReportSectionsWithoutWeight(context.owner, result.steelRows);
    const long id = context.model.Create(result, tree.IdOf(smallKind));
    if (id < 0) {
        // The wizard's work would be lost without a word otherwise.
        Ask(context.owner, "向导构件未能加入构件树！", MB_OK | MB_ICONWARNING);
        return false;
    }
    tree.EnsureFilled(smallKind);
    tree.Expand(smallKind, TVE_EXPAND);
    // Filling the kind from the model may already have brought the new component.
    HTREEITEM item = tree.FindItem(id, smallKind);
    if (item == nullptr) {
        const int image = CTreeNode::CCOMPONENT * 2;
        item = tree.InsertItem(result.name, image, image + 1, smallKind, TVI_LAST);
        tree.SetItemData(item, static_cast<DWORD_PTR>(id));
    }
    tree.SelectOnly(item);
    tree.BeginLabelEdit(item);
    tree.RefreshChildFlag(smallKind, true);
    ReportSelectionChange(tree);
    MarkModified(1);
    return true;
}

bool EditWizardComponent(const WizardContext& context, long componentId) {
    const CStringArray* stored = context.model.StoredParameters(componentId);
    if (stored == nullptr) return false;
    const CString type = StoredWizardType(*stored);
    if (type != "CUSTOM" && type != "LIBDEFINE") return false;
    CMyTreeCtrl& tree = context.tree;
    HTREEITEM item = tree.FindItem(componentId);
    HTREEITEM smallKind = tree.SmallKindOf(item);
    if (smallKind == nullptr) return false;
    WizardResult result;
    result.parameters.Copy(*stored);
    // The wizard learns which component it edits: an atlas component's name is its code.
    result.name = tree.GetItemText(item);
    if (!context.plugs.RunEdit(tree.GetItemText(smallKind), result)) return false;
    ReportSectionsWithoutWeight(context.owner, result.steelRows);
    if (Ask(context.owner, "清除上次向导产生的全部材料吗？", MB_YESNO | MB_ICONQUESTION) == IDYES)
        context.model.RemoveWizardRows(componentId);
    context.model.Update(componentId, result);
    ReportSelectionChange(tree);
    MarkModified(1);
    return true;
}

}  // namespace memberbrowser
