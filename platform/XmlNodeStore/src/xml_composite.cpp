/*
 * Implements a node that owns an ordered list of children and deletes them with itself. Serialize
 * and Clone let the base class handle the node's own fields and then recurse into the children.
 * Children enter through Add, which checks them and fills in an empty index, or through
 * AppendLoaded, which takes loaded and cloned children as they are. The GetUnique methods propose
 * names and indexes that are free among the direct children.
 */
#include "XmlNodeStore/xml_composite.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>

#include "XmlNodeStore/xml_iterator.h"
#include "element_layout.h"
#include "node_path.h"
#include "pugi_handles.h"
#include "tree_revision.h"

IMPLEMENT_XMLCLASS(CXMLComposite, CXMLBase, "XMLComposite", -1)

namespace {

constexpr char kDefaultName[] = "新名称";
// Bounds the searches for a free name or index.
constexpr int kCounterLimit = 1000000;

CString TrimmedOrDefault(const CString& name) {
    CString trimmed = name;
    trimmed.Trim();
    return trimmed.IsEmpty() ? CString(kDefaultName) : trimmed;
}

}  // namespace

CXMLComposite::CXMLComposite() = default;

// Runs while this node's base part is still alive, which the children need: their own destructors
// may climb the parent links to find the top of the tree.
CXMLComposite::~CXMLComposite() { RemoveAllChildren(); }

bool CXMLComposite::Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad, bool bWithChildren) {
    if (!CXMLBase::Serialize(element, document, bLoad, bWithChildren)) return false;
    // Clone passes false here, since it copies the children one by one itself.
    if (!bWithChildren) return true;

    pugi::xml_node node = pv::xmlstore::ToPugi(element);
    bool complete = true;
    if (bLoad) {
        // Loading replaces the children and does not merge with them.
        RemoveAllChildren();
        for (const pugi::xml_node childElement : node.children()) {
            // Text and comments between the child elements are not nodes.
            if (childElement.type() != pugi::node_element) continue;
            const std::optional<CString> classIndex = pv::xmlstore::ReadClassIndex(childElement);
            CXMLBase* child =
                classIndex ? pv::xmlstore::CreateByClassIndex(classIndex->view(), this) : new CXMLComposite;
            AppendLoaded(child);  // first, so that the child's own children see their ancestors
            // The call stands before "&& complete" so that a child is still read after an earlier
            // sibling has failed; the result only reports that something was incomplete.
            complete = child->Serialize(pv::xmlstore::ToHandle(childElement), document, true, true) && complete;
        }
    } else {
        for (CXMLBase* child : children_) {
            // The name is provisional: WriteElement renames the element after the node.
            const pugi::xml_node childElement = node.append_child(pv::xmlstore::kFallbackElementName);
            complete = child->Serialize(pv::xmlstore::ToHandle(childElement), document, false, true) && complete;
        }
    }
    return complete;
}

// On true this node owns the child; on false the caller still does. A child that has a parent must
// be removed from it first. Repeated names and non-empty repeated indexes are accepted.
bool CXMLComposite::Add(CXMLBase* child) {
    if (!child || child->GetParent()) return false;
    // A child without a parent can still be the top of this very tree, or this node itself.
    // Accepting it would close a loop, and walks up the parent links would not end.
    for (const CXMLBase* ancestor = this; ancestor; ancestor = ancestor->GetParent())
        if (ancestor == child) return false;  // a node cannot hold its own ancestor
    if (child->GetNodeIndex().IsEmpty()) child->SetNodeIndex(GetUniqueIndex());
    children_.push_back(child);
    child->SetParentObj(this);
    pv::xmlstore::NoteTreeChange(*this);
    return true;
}

// With bDelete false the child passes to the caller, without a parent, so it can be added
// elsewhere.
bool CXMLComposite::Remove(CXMLBase* child, bool bDelete) {
    const auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return false;
    children_.erase(found);
    child->SetParentObj(nullptr);
    pv::xmlstore::NoteTreeChange(*this);
    if (bDelete) delete child;
    return true;
}

CXMLIterator* CXMLComposite::CreateIterator() { return new CXMLIterator(children_); }

// If a child cannot be cloned, the partial copy is destroyed together with the children it already
// owns.
CXMLBase* CXMLComposite::Clone() {
    std::unique_ptr<CXMLBase> copy(CXMLBase::Clone());
    if (!copy || !copy->IsKindOf(RUNTIME_CLASS(CXMLComposite))) return nullptr;
    auto& composite = static_cast<CXMLComposite&>(*copy);
    composite.RemoveAllChildren();  // whatever its constructor gave it
    for (CXMLBase* child : children_) {
        CXMLBase* childCopy = child->Clone();
        if (!childCopy) return nullptr;
        // Not Add, which would give an index to a child that has none.
        composite.AppendLoaded(childCopy);
    }
    return copy.release();
}

// Empty indexes never count as repeated, so several children may lack one.
bool CXMLComposite::IsIndexRepeat(const CString& nodeIndex) const {
    return !nodeIndex.IsEmpty() && std::any_of(children_.begin(), children_.end(), [&](const CXMLBase* child) {
        return child->GetNodeIndex() == nodeIndex;
    });
}

bool CXMLComposite::IsNameRepeat(const CString& nodeName) const {
    return !nodeName.IsEmpty() && std::any_of(children_.begin(), children_.end(),
                                              [&](const CXMLBase* child) { return child->GetNodeName() == nodeName; });
}

// With "Beam" and "Beam1" taken, "Beam" gives "Beam2". The name is trimmed first, and a blank one
// becomes the default name.
CString CXMLComposite::GetUniqueName(const CString& base) const {
    const CString name = TrimmedOrDefault(base);
    if (!IsNameRepeat(name)) return name;
    CString candidate;
    for (int counter = 1; counter < kCounterLimit; ++counter) {
        candidate.Format("%s%d", name, counter);
        if (!IsNameRepeat(candidate)) break;
    }
    return candidate;
}

// Picks the lowest free number from 1: with "1", "2" and "4" in use it gives "3". Indexes are
// compared as text, so "01" does not occupy "1".
CString CXMLComposite::GetUniqueIndex() const {
    std::unordered_set<std::string> used;
    for (const CXMLBase* child : children_) used.insert(child->GetNodeIndex().str());
    std::string candidate;
    for (int number = 1; number <= kCounterLimit; ++number) {
        candidate = std::to_string(number);
        if (!used.contains(candidate)) break;
    }
    return CString(candidate);
}

// Counts on from the number at the end of the name, where GetUniqueName would append another one.
CString CXMLComposite::GetUniqueNamePlus(const CString& name) const {
    const CString trimmed = TrimmedOrDefault(name);
    if (!IsNameRepeat(trimmed)) return trimmed;

    const std::string& text = trimmed.str();
    // A name made only of digits has an empty stem: a taken "007" leads to "008".
    const std::size_t digitsStart = text.find_last_not_of("0123456789") + 1;  // npos + 1 == 0
    const std::size_t digitCount = text.size() - digitsStart;
    // Nine digits at most keep the number and the whole search range within a 32-bit long. Longer
    // ones get a counter appended: a taken "A1234567890" gives "A12345678901".
    if (digitCount == 0 || digitCount > 9) return GetUniqueName(trimmed);  // no number to count on from

    const CString stem(text.substr(0, digitsStart));
    const long first = std::stol(text.substr(digitsStart)) + 1;
    CString candidate;
    for (long number = first; number < first + kCounterLimit; ++number) {
        // Keep the width of the number, so "GL-09" goes on with "GL-10".
        candidate.Format("%s%0*ld", stem, static_cast<int>(digitCount), number);
        if (!IsNameRepeat(candidate)) break;
    }
    return candidate;
}

CXMLBase* CXMLComposite::GetPtrItemByDir(const CString& path, bool bByName) {
    return pv::xmlstore::ResolvePath(*this, path.view(), bByName);
}

// Gives null for a position out of range. The test for negative values has to precede the cast to
// an unsigned type.
CXMLBase* CXMLComposite::GetChildAt(int position) const {
    return position >= 0 && position < GetChildCount() ? children_[static_cast<std::size_t>(position)] : nullptr;
}

void CXMLComposite::RemoveAllChildren() {
    std::vector<CXMLBase*> children;
    // The list is emptied before the first delete, so children_ does not hold pointers to deleted
    // nodes while the destructors run.
    children.swap(children_);
    for (CXMLBase* child : children) delete child;
    pv::xmlstore::NoteTreeChange(*this);
}

// Takes ownership without the checks of Add, so the child must be new and without a parent. Its
// index stays as it is, even when empty or repeated.
void CXMLComposite::AppendLoaded(CXMLBase* child) {
    children_.push_back(child);
    child->SetParentObj(this);
    pv::xmlstore::NoteTreeChange(*this);
}
