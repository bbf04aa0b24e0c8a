// The catalogue's answers about sections: by id, by names, by kind and by equal
// parameters.
#include "PvProfiles/SectionKinds.h"
#include "catalogue_tree.h"

using namespace pv::profiles;

CString pv::profiles::SizeNamePrefix(const CString& sizeName) {
    const int cut = sizeName.FindOneOf("0123456789(");
    return cut < 0 ? sizeName : sizeName.Left(cut);
}

CString pv::profiles::Trimmed(const char* text) {
    CString result = text != nullptr ? text : "";
    result.TrimLeft();
    result.TrimRight();
    return result;
}

namespace {

// The type and size of a section id; false when either is missing.
bool ResolveSize(const PvSectionID& id, PvSteelSecType*& type, PvSteelSec*& size) {
    return PvSteelSecMgr::FindSecType(id.TypeID(), type) && type->GetSecSize(id.GetSecSizeID(), size);
}

// The size of the type whose name is the wanted one: as stored (trailing white space
// aside), or, byShownName, as the library shows it.
const PvSteelSec* SizeNamed(const PvSteelSecType& type, const PvSteelSec& wanted, bool byShownName) {
    if (!byShownName) {
        PvSectionID id;
        PvSteelSec* size = nullptr;
        return type.GetEqualSecNameSecID(wanted, id) && type.GetSecSize(id.GetSecSizeID(), size) ? size : nullptr;
    }
    const CString shown = PvSteelSec::ShownSizeName(wanted.SizeName());
    const PvSteelSec* size = nullptr;
    for (bool more = type.GetFirstSecSize(size); more; more = type.GetNextSecSize(*size, size)) {
        if (PvSteelSec::ShownSizeName(size->SizeName()) == shown) return size;
    }
    return nullptr;
}

// Depth-first: each node's types from the last slot to the first, then its children,
// the lowest slot first.
const PvSteelSec* FindByName(const Node& node, const CString& typeName, const CString& prefix, const PvSteelSec& wanted,
                             bool byShownName) {
    if (node.pSecTypes) {
        for (auto slot = node.pSecTypes->rbegin(); slot != node.pSecTypes->rend(); ++slot) {
            const PvSteelSecType* type = slot->get();
            CString name;
            if (type == nullptr || !type->GetSecTypeName(name) || name != typeName) continue;
            if (Trimmed(type->GetTypePreName()) != prefix) continue;
            if (const PvSteelSec* size = SizeNamed(*type, wanted, byShownName)) return size;
        }
    }
    if (node.pChildNodes) {
        for (const auto& child : *node.pChildNodes) {
            if (!child) continue;
            if (const PvSteelSec* found = FindByName(*child, typeName, prefix, wanted, byShownName)) return found;
        }
    }
    return nullptr;
}

}  // namespace

bool PvSteelSecMgr::GetSection(const PvSectionID& id, const PvSteelSec*& size) {
    PvSteelSecType* type = nullptr;
    PvSteelSec* found = nullptr;
    if (!ResolveSize(id, type, found)) return false;
    size = found;
    return true;
}

PvSteelSecMgr::SecTypeKind PvSteelSecMgr::GetSecTypeKind(const PvSectionID& id) {
    const PvSteelSec* size = nullptr;
    if (!GetSection(id, size)) return kNoSection;
    const CString& name = size->SizeName();
    if (name.Find('(') < 0 || name.Find(')') < 0) return kUniform;
    if (name.Find('-') >= 0) return kTaperMinus;
    if (name.Find('~') >= 0) return kTaperTilde;
    return kNoSection;
}

bool PvSteelSecMgr::GetClosedArea(const PvSectionID& id, const PvPolylineArray*& outlines, bool whole) {
    PvSteelSecType* type = nullptr;
    if (!FindSecType(id.TypeID(), type)) return false;
    return type->GetClosedArea(id.GetSecSizeID(), outlines, whole);
}

void PvSteelSecMgr::DeletePLineArray(const PvPolylineArray*&) {}

bool PvSteelSecMgr::GetInsertPtVec(const PvSectionID& id, short code, AcGeVector3d& vector) {
    PvSteelSecType* type = nullptr;
    if (!id.IsValidId() || !FindSecType(id.TypeID(), type)) return false;
    return type->GetInsertPtVec(code, id.GetSecSizeID(), vector);
}

bool PvSteelSecMgr::GetSecTypeCenterPt(const PvSectionID& id, AcGePoint2d& centre) {
    PvSteelSecType* type = nullptr;
    if (!FindSecType(id.TypeID(), type)) return false;
    return type->GetSecTypeCenterPt(id.GetSecSizeID(), centre);
}

bool PvSteelSecMgr::IsAllowAddSecSize(const PvSectionID& id) {
    PvSteelSecType* type = nullptr;
    return FindSecType(id.TypeID(), type) && type->IsAllowAddSecSize();
}

bool PvSteelSecMgr::GetSecWeldPlateAry(const PvSectionID& id, std::vector<WeldPlate>& plates) {
    PvSteelSecType* type = nullptr;
    if (!FindSecType(id.TypeID(), type)) return false;
    type->GetWeldPlateAry(plates);
    return true;
}

bool PvSteelSecMgr::GetSectionIDFromName(const CString& typeName, const CString& sizeName, const PvSteelSec*& size) {
    EnsureLoaded();
    const PvSteelSec wanted(sizeName);
    const CString prefix = Trimmed(SizeNamePrefix(sizeName));
    // A name as stored first; else as the library shows it, so a user's size is found
    // by the name the user sees, with or without the blank that marks it.
    const PvSteelSec* found = FindByName(Root(), typeName, prefix, wanted, false);
    if (found == nullptr) found = FindByName(Root(), typeName, prefix, wanted, true);
    if (found == nullptr) return false;
    size = found;
    return true;
}

bool PvSteelSecMgr::GetSameParamValueSecID(const PvSteelSec& size, PvSectionID& id) {
    PvSteelSecType* type = nullptr;
    return FindSecType(size.SectionID().TypeID(), type) && type->GetEqualParamValueSecID(size, id);
}

bool PvSteelSecMgr::GetSecTypeFromEnum(secTypeAttdId kind, PvSteelSecType*& type) {
    std::vector<PvSteelSecType*> types;
    if (!GetSecTypesFromEnum(kind, types)) return false;
    type = types.front();
    return true;
}

bool PvSteelSecMgr::GetSecTypesFromEnum(secTypeAttdId kind, std::vector<PvSteelSecType*>& types) {
    EnsureLoaded();
    const std::size_t before = types.size();
    // Types of a node in ascending slots; children pushed in ascending slots, so the
    // highest child is searched next.
    std::vector<const Node*> pending{&Root()};
    while (!pending.empty()) {
        const Node& node = *pending.back();
        pending.pop_back();
        if (node.pSecTypes) {
            for (const auto& slot : *node.pSecTypes) {
                if (!slot) continue;
                secTypeAttdId slotKind = kSecKindError;
                slot->GetTypeAttID(slotKind);
                if (slotKind == kind) types.push_back(slot.get());
            }
        }
        if (node.pChildNodes) {
            for (const auto& child : *node.pChildNodes) {
                if (child) pending.push_back(child.get());
            }
        }
    }
    return types.size() > before;
}
