// The catalogue tree: its root, resolving ids, adding and clearing entries.
#include "PvProfiles/SectionKinds.h"
#include "catalogue_tree.h"

namespace pv::profiles {

// The root is built on first use, so code that runs during static start-up can already call this.
Node& Root() {
    static Node root;
    return root;
}

// The result of the load is not looked at. After a failed load the lookups simply run on whatever
// the root holds, and the next call tries again as long as the root's id does not say loaded.
void EnsureLoaded() {
    if (!PvSteelSecMgr::IsLoaded()) PvSteelSecMgr::Load();
}

// Every size repeats the id of its type inside its own section id, so moving a type means
// rewriting both.
void AssignTypeId(PvSteelSecType& type, const PvSecTypeID& id) {
    type.SetSecTypeId(id);
    for (short slot = 0; slot < type.SlotCount(); ++slot) {
        PvSteelSec* size = nullptr;
        if (!type.GetSecSize(slot, size)) continue;
        // The section id is read, changed and written back so that only its type part changes and
        // the size keeps its own number.
        PvSectionID sectionId = size->SectionID();
        sectionId.SetSecTypeID(id);
        size->SetSectionID(sectionId);
    }
}

}  // namespace pv::profiles

using namespace pv::profiles;

namespace {

// Slots addressable by an id byte.
constexpr std::size_t kMaxAddressableSlot = 127;

// Null stands both for an index outside the list and for a slot emptied earlier, so callers need
// just one test.
template <typename Entry>
Entry* SlotAt(const std::unique_ptr<std::vector<std::unique_ptr<Entry>>>& list, int index) {
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return nullptr;
    return (*list)[static_cast<std::size_t>(index)].get();
}

}  // namespace

PvSteelSecMgr::_secTypeNode::_secTypeNode() : strName("NewNode") {}

PvSteelSecMgr::_secTypeNode::~_secTypeNode() = default;

bool PvSteelSecMgr::IsLoaded() { return Root().nodeId == kRootLoaded; }

// Clears one type, one node or, for null or an id that names the root, the whole tree. Slots are
// emptied but not erased, because the ids of the other entries are their positions in the list.
bool PvSteelSecMgr::Clear(const PvSecTypeID* id) {
    ForgetRenames(id);
    if (!IsLoaded()) return true;
    Node& root = Root();
    Node* start = &root;
    if (id != nullptr) {
        if (!FindTypeNode(*id, start)) return false;
        if (id->IsValidTypeId()) {
            const int slot = id->TypeIndex();
            if (SlotAt(start->pSecTypes, slot) == nullptr) return false;
            (*start->pSecTypes)[static_cast<std::size_t>(slot)].reset();
            return true;
        }
    }
    start->pSecTypes.reset();
    start->pChildNodes.reset();
    if (start == &root) {
        // Taking the loaded id away makes the next EnsureLoaded read the catalogue again.
        root.nodeId = kNodeUnplaced;
        return true;
    }
    (*root.pChildNodes)[static_cast<std::size_t>(id->NodeIndex())].reset();
    return true;
}

void PvSteelSecMgr::GetRootNode(_secTypeNode*& root) { root = &Root(); }

// A negative node index means the root. Other ids are looked up among the root's direct children,
// and node becomes null when there is no such child.
bool PvSteelSecMgr::FindTypeNode(const PvSecTypeID& id, _secTypeNode*& node) {
    EnsureLoaded();
    if (id.NodeIndex() < 0) {
        node = &Root();
        return true;
    }
    node = SlotAt(Root().pChildNodes, id.NodeIndex());
    return node != nullptr;
}

// On failure type keeps the value it had, so callers set it to null beforehand or test the result.
bool PvSteelSecMgr::FindSecType(const PvSecTypeID& id, PvSteelSecType*& type) {
    if (!id.IsValidTypeId()) return false;
    Node* node = nullptr;
    if (!FindTypeNode(id, node)) return false;
    PvSteelSecType* found = SlotAt(node->pSecTypes, id.TypeIndex());
    if (found == nullptr) return false;
    type = found;
    return true;
}

bool PvSteelSecMgr::AddSecType(const PvSecTypeID& nodeId, secTypeAttdId kind, PvSteelSecType*& type) {
    Node* node = nullptr;
    if (!FindTypeNode(nodeId, node)) return false;
    if (!node->pSecTypes) node->pSecTypes = std::make_unique<TypeList>();
    const std::size_t slot = FirstFreeSlot(*node->pSecTypes);
    PvSteelSecType* created = nullptr;
    // A slot beyond the id byte's range could never be addressed.
    if (slot > kMaxAddressableSlot || !NewSecTypeFromEnum(kind, created)) {
        // Drops the empty slot at the end that FirstFreeSlot may have appended. With slots 0 to
        // 127 filled it returns 128, which is refused and removed again.
        if (slot + 1 == node->pSecTypes->size()) node->pSecTypes->pop_back();
        return false;
    }
    PvSecTypeID typeId;
    // For a type directly under the root the node part keeps its default value.
    if (nodeId.NodeIndex() >= 0) typeId.SetSecTypeId(0, static_cast<char>(nodeId.NodeIndex()));
    typeId.SetSecTypeId(1, static_cast<char>(slot));
    created->SetSecTypeId(typeId);
    (*node->pSecTypes)[slot].reset(created);
    // The catalogue owns the type; the caller's pointer ends when the type is cleared.
    type = created;
    return true;
}

bool PvSteelSecMgr::AddTypeNode(const PvSecTypeID& parentId, char& nodeIndex) {
    Node* parent = nullptr;
    if (!FindTypeNode(parentId, parent)) {
        nodeIndex = static_cast<char>(kNodeUnplaced);
        return false;
    }
    if (!parent->pChildNodes) parent->pChildNodes = std::make_unique<NodeList>();
    const std::size_t slot = FirstFreeSlot(*parent->pChildNodes);
    if (slot > kMaxAddressableSlot) {
        // The refused slot was appended at the end, so the list returns to its former length.
        parent->pChildNodes->pop_back();
        nodeIndex = static_cast<char>(kNodeUnplaced);
        return false;
    }
    auto node = std::make_unique<Node>();
    node->nodeId = static_cast<std::uint8_t>(slot);
    (*parent->pChildNodes)[slot] = std::move(node);
    nodeIndex = static_cast<char>(slot);
    return true;
}

bool PvSteelSecMgr::SetTypeNodeName(const PvSecTypeID& id, const CString& name) {
    Node* node = nullptr;
    if (name.IsEmpty() || !FindTypeNode(id, node)) return false;
    node->strName = name;
    return true;
}

bool PvSteelSecMgr::GetTypeNodeName(const PvSecTypeID& id, CString& name) {
    Node* node = nullptr;
    if (!FindTypeNode(id, node)) return false;
    name = node->strName;
    return true;
}
