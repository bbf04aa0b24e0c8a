/*
 * Turns a query key into rows of the component tree. Evaluation comes first: a shallow node
 * evaluates its children's nodes through the manager, and the deepest nodes walk the tree and fill
 * their item lists. Collecting then takes the same path, appends to the caller's list and passes
 * over children not yet evaluated.
 */
#include "query_nodes.h"

#include "MemberModel/FaceUser.h"
#include "MemberModel/ResultQuery.h"

namespace sheetassist {

// For "F1\Beam" the first Find gives 2, so "F1" is added and start becomes 3; "Beam", the rest, is
// added after the loop. A trailing backslash yields a last empty part.
CStringArray SplitKey(const CString& key) {
    CStringArray parts;
    if (key.IsEmpty()) return parts;
    int start = 0;
    for (int at = key.Find('\\'); at >= 0; at = key.Find('\\', start)) {
        parts.Add(key.Mid(start, at - start));
        start = at + 1;
    }
    parts.Add(key.Mid(start));
    return parts;
}

CCompositeQueryNode::CCompositeQueryNode(MEMBERMODEL::IObBase* object, const CString& key, IQueryNodeMng& manager)
    : CQueryNode(object, key), manager_(manager) {
    CObArray children;
    object->GetChildren(children);
    for (CObject* child : children) {
        if (auto* node = dynamic_cast<MEMBERMODEL::IObBase*>(child)) childNames_.Add(node->GetName());
    }
}

// A leading backslash would make SplitKey return an empty first part, so a child of the root is
// keyed by its bare name.
CString CCompositeQueryNode::ChildKey(const CString& name) const { return key_.IsEmpty() ? name : key_ + "\\" + name; }

void CCompositeQueryNode::Evaluate() {
    for (const CString& name : childNames_) {
        CQueryNode* child = manager_.GetQueryNode(ChildKey(name));
        if (child && !child->IsEvaluated()) child->Evaluate();
    }
    evaluated_ = true;
}

void CCompositeQueryNode::Collect(int rowKind, std::vector<const IRecordItem*>& out) {
    for (const CString& name : childNames_) {
        CQueryNode* child = manager_.GetQueryNode(ChildKey(name));
        if (child && child->IsEvaluated()) child->Collect(rowKind, out);
    }
}

CMetaQueryNode::CMetaQueryNode(MEMBERMODEL::IObBase* object, const CString& key) : CQueryNode(object, key) {}

void CMetaQueryNode::Evaluate() {
    const CStringArray parts = SplitKey(key_);
    place_.floor = parts.GetSize() > 0 ? parts[0] : CString();
    place_.largeClass = parts.GetSize() > 1 ? parts[1] : CString();
    place_.smallClass = parts.GetSize() > 2 ? parts[2] : CString();
    // Folder counts multiply on the way down: a component in a folder of 2 inside a folder of 3 is
    // made with multiplier 6. Starting at 1 leaves out the place's own count.
    Walk(*object_, 1);
    evaluated_ = true;
}

void CMetaQueryNode::Walk(const MEMBERMODEL::IObBase& object, Pieces multiplier) {
    CObArray children;
    object.GetChildren(children);
    for (CObject* child : children) {
        const auto* node = dynamic_cast<const MEMBERMODEL::IObBase*>(child);
        if (!node) continue;
        switch (node->GetKind()) {
            // Met outside a component, these kinds are reported and skipped; the walk goes on with
            // the next child.
            case PV_STEEL:
            case PV_BOLT:
            case PV_CALITEM:
            case PV_ACCPICCOM: ReportTreeProblem("层次结构解析错误!"); break;
            case PV_PICCOM:
            case PV_USERCOM:
                if (auto* component = dynamic_cast<const MEMBERMODEL::IComponent*>(child))
                    MakeComItems(*component, *node, place_, multiplier, items_, &kindRules_);
                break;
            default: {
                // A folder whose pieces pass what a bill counts is told by name and left out
                // with what it holds, never billed with wrapped counts.
                Pieces pieces = 0;
                if (MEMBERMODEL::MultiplyPieces(multiplier, node->GetCount(), pieces))
                    Walk(*node, pieces);
                else
                    ReportTreeProblem(MEMBERMODEL::TooManyPiecesText(node->GetName()));
                break;
            }
        }
    }
}

void CMetaQueryNode::Collect(int rowKind, std::vector<const IRecordItem*>& out) { items_.Collect(rowKind, out); }

}  // namespace sheetassist
