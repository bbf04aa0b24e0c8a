// The component manager's steel rows among the users of catalogue sizes. A row keeps its
// section by kind and size name, so a type whose name or size-name prefix changes under
// it leaves the row weighing nothing; the catalogue asks here, through its hook, before
// it lets a type in use change.

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "MemberModel/FaceUser.h"
#include "PvProfiles/SizeUseHooks.h"
#include "PvProfiles/SteelSecType.h"
#include "exact_cast.h"
#include "result_tree.h"
#include "rows.h"
#include "sec_size_calc.h"
#include "structure.h"

namespace {

// The node's path in the component manager's tree, from the floor down (the building
// is the project, named by nothing of its own).
CString TreePath(const CPvStlbarBase& node) {
    CString path = node.GetName();
    for (const CPvStlbarBase* up = node.GetParent(); up && up->GetKind() != PV_BUILDING; up = up->GetParent())
        path = up->GetName() + "\\" + path;
    return path;
}

const PvSteelSec* FirstSizeRowsRead(const PvSteelSecType& type, const PvSteelSec* only, CString& usedBy) {
    std::unordered_set<const PvSteelSec*> sizes;
    const PvSteelSec* size = nullptr;
    for (bool more = type.GetFirstSecSize(size); more && size; more = type.GetNextSecSize(*size, size))
        if (!only || size == only) sizes.insert(size);
    CBuilding* building = sizes.empty() ? nullptr : LoadedOrProjectTree();
    if (!building) return nullptr;
    secTypeAttdId typeKind{};
    type.GetTypeAttID(typeKind);
    // Rows share a few sizes: each size text is looked up in the catalogue once.
    std::unordered_map<std::string, const PvSteelSec*> readBy;
    const PvSteelSec* found = nullptr;
    building->VisitBreadthFirst(true, [&](CPvStlbarBase& node) {
        const CSteelMaterial* row = found ? nullptr : ExactCast<CSteelMaterial>(&node);
        if (!row || row->GetSecType() != static_cast<int>(typeKind)) return;
        const CString text = row->GetSecSize();
        auto [at, isNew] = readBy.try_emplace(std::string(text.GetString()), nullptr);
        if (isNew) at->second = CatalogueSizeOfRow(row->GetSecType(), text);
        if (!at->second || !sizes.contains(at->second)) return;
        found = at->second;
        const CPvStlbarBase* component = row->GetParent();
        usedBy = TreePath(component ? *component : node);
    });
    return found;
}

// Registered while the library is loaded: the catalogue may outlive it.
struct HookRegistration {
    HookRegistration() {
        pv::profiles::SizeUseHooks hooks = pv::profiles::GetSizeUseHooks();
        hooks.firstSizeRowsRead = FirstSizeRowsRead;
        pv::profiles::RegisterSizeUseHooks(hooks);
    }
    ~HookRegistration() {
        pv::profiles::SizeUseHooks hooks = pv::profiles::GetSizeUseHooks();
        hooks.firstSizeRowsRead = nullptr;
        pv::profiles::RegisterSizeUseHooks(hooks);
    }
    HookRegistration(const HookRegistration&) = delete;
    HookRegistration& operator=(const HookRegistration&) = delete;
};
const HookRegistration hookRegistration;

}  // namespace
