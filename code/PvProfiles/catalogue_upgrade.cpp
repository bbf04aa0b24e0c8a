// The upgrade of an older project's catalogue: the system copy becomes the
// catalogue, and the project's own welded types, which hold the user's sizes, are
// carried over into it. A blank in front of a carried type's prefix marks the sizes
// made later for it as the user's.
#include <array>
#include <string_view>

#include "PvProfiles/SteelSecMgr.h"
#include "ShareFacts/ComData.h"
#include "catalogue_tree.h"

using namespace pv::profiles;

namespace {

constexpr std::array<std::string_view, 2> kRootWeldedTypes = {"十字形截面", "焊接箱形截面"};
constexpr std::array<std::string_view, 3> kWeldedGroups = {"H型钢", "角钢", "钢管"};
constexpr std::array<std::string_view, 6> kGroupWeldedTypes = {"普通焊接H型钢", "H型变截面直角", "H型变截面等腰",
                                                               "焊接轻型H型钢", "焊接L形截面",   "焊接薄壁钢管"};

template <std::size_t N>
bool IsOneOf(const CString& name, const std::array<std::string_view, N>& names) {
    for (std::string_view candidate : names) {
        if (name == CString(std::string(candidate).c_str())) return true;
    }
    return false;
}

CString TypeName(const PvSteelSecType* type) {
    CString name;
    if (type != nullptr) type->GetSecTypeName(name);
    return name;
}

PvSteelSecType* TypeAt(const Node& node, std::size_t slot) {
    return node.pSecTypes && slot < node.pSecTypes->size() ? (*node.pSecTypes)[slot].get() : nullptr;
}

PvSecTypeID TypeIdOf(int nodeIndex, std::size_t slot) {
    PvSecTypeID id;
    if (nodeIndex >= 0) id.SetSecTypeId(0, static_cast<char>(nodeIndex));
    id.SetSecTypeId(1, static_cast<char>(slot));
    return id;
}

// Moves the project's type into a slot of the system tree, marked as the user's
// and addressed by its new place.
void CarryOver(std::unique_ptr<PvSteelSecType>& from, std::unique_ptr<PvSteelSecType>& to, int nodeIndex,
               std::size_t slot) {
    const char* prefix = from->GetTypePreName();
    from->SetTypePreName(CString(" ") + (prefix != nullptr ? prefix : ""));
    AssignTypeId(*from, TypeIdOf(nodeIndex, slot));
    to = std::move(from);
}

void CarryOverRootTypes(Node& system, Node& project) {
    if (!system.pSecTypes) return;
    // Every root slot, the last one too, and only a type of the same name: the
    // user's sizes of a welded type are never lost, nor replaced by another type.
    for (std::size_t slot = 0; slot < system.pSecTypes->size(); ++slot) {
        const CString name = TypeName(TypeAt(system, slot));
        if (!IsOneOf(name, kRootWeldedTypes)) continue;
        if (TypeAt(project, slot) == nullptr || TypeName(TypeAt(project, slot)) != name) continue;
        CarryOver((*project.pSecTypes)[slot], (*system.pSecTypes)[slot], -1, slot);
    }
}

void CarryOverGroupTypes(Node& system, Node& project) {
    if (!system.pChildNodes || !project.pChildNodes) return;
    NodeList& groups = *system.pChildNodes;
    for (std::size_t g = groups.size(); g-- > 0;) {
        Node* group = groups[g].get();
        if (group == nullptr || !IsOneOf(group->strName, kWeldedGroups) || !group->pSecTypes) continue;
        for (std::size_t t = group->pSecTypes->size(); t-- > 0;) {
            const CString typeName = TypeName(TypeAt(*group, t));
            if (!IsOneOf(typeName, kGroupWeldedTypes)) continue;
            // Applied from the last match to the first: the lowest slots of the
            // project's tree win.
            for (std::size_t q = project.pChildNodes->size(); q-- > 0;) {
                Node* own = (*project.pChildNodes)[q].get();
                if (own == nullptr || own->strName != group->strName || !own->pSecTypes) continue;
                for (std::size_t u = own->pSecTypes->size(); u-- > 0;) {
                    if (TypeAt(*own, u) == nullptr || TypeName(TypeAt(*own, u)) != typeName) continue;
                    CarryOver((*own->pSecTypes)[u], (*group->pSecTypes)[t], static_cast<int>(g), t);
                }
            }
        }
    }
}

}  // namespace

bool PvSteelSecMgr::Load1() {
    const CString systemFolder = CComData::GetComParSysDir();
    if (systemFolder.IsEmpty()) return false;
    Node system;
    if (!ReadCatalogueFile(CatalogueFile(systemFolder), system)) return false;
    Node project;
    Load2(project);  // a missing or empty project file leaves nothing to carry over
    CarryOverRootTypes(system, project);
    CarryOverGroupTypes(system, project);

    Node& root = Root();
    root.nodeId = system.nodeId;
    root.strName = system.strName;
    root.pSecTypes = std::move(system.pSecTypes);
    root.pChildNodes = std::move(system.pChildNodes);
    MarkCatalogueReplaced();
    return true;
}
