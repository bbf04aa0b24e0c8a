/*
 * Answers whether a catalogue size is in use before it is deleted or changed, and names the user
 * in usedBy. Two sources are asked, the drawing's components first and then an optional hook for
 * the component manager's rows. Searches over a type or a node stop at the first hit, so usedBy
 * describes one use and not a full list.
 */
#include "size_use.h"

#include "PvAttribStore/InterItem.h"
#include "PvProfiles/SizeUseHooks.h"
#include "mfc/app.h"

namespace pv::profiles {

namespace {

// Depth first: the node's own types come before its child nodes, and empty slots are skipped.
const PvSteelSec* FirstUsedInNode(const PvSteelSecMgr::_secTypeNode& node, CString& usedBy) {
    if (node.pSecTypes) {
        for (const auto& type : *node.pSecTypes) {
            if (!type) continue;
            if (const PvSteelSec* used = FirstUsedSize(*type, usedBy)) return used;
        }
    }
    if (node.pChildNodes) {
        for (const auto& child : *node.pChildNodes) {
            if (!child) continue;
            if (const PvSteelSec* used = FirstUsedInNode(*child, usedBy)) return used;
        }
    }
    return nullptr;
}

}  // namespace

namespace {

const PvSteelSec* FirstSizeRowsRead(const PvSteelSecType& type, const PvSteelSec* only, CString& usedBy) {
    const SizeUseHooks& hooks = GetSizeUseHooks();
    // With no hook installed, the rows count as not using the size.
    return hooks.firstSizeRowsRead ? hooks.firstSizeRowsRead(type, only, usedBy) : nullptr;
}

}  // namespace

bool IsSizeUsed(const PvSteelSecType& type, const PvSteelSec& size, CString& usedBy) {
    // The || stops at a use in the drawing, so the hook cannot overwrite usedBy.
    return CInterItem::IsSecSizeUsed(size.SizeName(), usedBy) || FirstSizeRowsRead(type, &size, usedBy) != nullptr;
}

const PvSteelSec* FirstUsedSize(const PvSteelSecType& type, CString& usedBy) {
    const PvSteelSec* size = nullptr;
    for (bool more = type.GetFirstSecSize(size); more; more = type.GetNextSecSize(*size, size)) {
        if (CInterItem::IsSecSizeUsed(size->SizeName(), usedBy)) return size;
    }
    // Reached once no size of the type is used in the drawing; null in place of a size asks the
    // hook about the type as a whole.
    return FirstSizeRowsRead(type, nullptr, usedBy);
}

const PvSteelSec* FirstUsedSizeOf(const PvSecTypeID& id, CString& usedBy) {
    // An id that is not a valid type id is taken as a node's. One that finds nothing returns null,
    // the same answer as for unused sizes.
    if (id.IsValidTypeId()) {
        PvSteelSecType* type = nullptr;
        return PvSteelSecMgr::FindSecType(id, type) ? FirstUsedSize(*type, usedBy) : nullptr;
    }
    PvSteelSecMgr::_secTypeNode* node = nullptr;
    return PvSteelSecMgr::FindTypeNode(id, node) ? FirstUsedInNode(*node, usedBy) : nullptr;
}

void ShowSizeInUse(const CString& sizeName, const CString& usedBy, bool deleting) {
    CString shown = sizeName;
    // Trims just the displayed copy, as the blank belongs to the stored name.
    shown.TrimLeft();
    AfxMessageBox(shown + "截面已被\"" + usedBy + "\"" + (deleting ? "使用，不能删除" : "使用，不能修改"));
}

}  // namespace pv::profiles
