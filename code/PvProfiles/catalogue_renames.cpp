// Renaming a type. Components name their sections by the type's name and the size's
// name, whose prefix the lookup matches with the type's: a new prefix goes into the
// sizes' names, and the names a type had are kept, so that names a component gets back
// (UNDO of a change of its section) are brought to the type's present ones.
#include <vector>

#include "catalogue_tree.h"

using namespace pv::profiles;

namespace {

struct FormerNames {
    PvSecTypeID type;
    CString name;
    CString prefix;  // trimmed
};

std::vector<FormerNames>& Renames() {
    static std::vector<FormerNames> renames;
    return renames;
}

// The size name with the type's prefix `before` (trimmed) at its start replaced by
// `after`; a leading blank, the mark of a user's size, stays in front.
CString WithPrefix(const CString& sizeName, const CString& before, const CString& after) {
    CString rest = sizeName;
    rest.TrimLeft();
    const int blanks = sizeName.GetLength() - rest.GetLength();
    return sizeName.Left(blanks) + after + rest.Mid(before.GetLength());
}

}  // namespace

void PvSteelSecMgr::RenameSecType(PvSteelSecType& type, const CString& name, const CString& prefix) {
    CString formerName;
    type.GetSecTypeName(formerName);
    const CString before = Trimmed(type.GetTypePreName());
    const CString after = Trimmed(prefix);
    type.SetSecTypeName(name);
    type.SetTypePreName(prefix);
    if (after != before) {
        for (short id = 0; id < type.SlotCount(); ++id) {
            PvSteelSec* size = nullptr;
            if (type.GetSecSize(id, size) && Trimmed(SizeNamePrefix(size->SizeName())) == before)
                size->SetSizeName(WithPrefix(size->SizeName(), before, after));
        }
    }
    if (after != before || formerName != name) Renames().push_back({type.TypeID(), formerName, before});
}

bool PvSteelSecMgr::FollowRenames(CString& typeName, CString& sizeName) {
    const PvSteelSec* found = nullptr;
    if (GetSectionIDFromName(typeName, sizeName, found)) return false;
    const CString prefix = Trimmed(SizeNamePrefix(sizeName));
    // The latest rename first; the type's present names already hold every later one.
    for (auto former = Renames().rbegin(); former != Renames().rend(); ++former) {
        PvSteelSecType* type = nullptr;
        if (former->name != typeName || former->prefix != prefix || !FindSecType(former->type, type)) continue;
        CString name;
        type->GetSecTypeName(name);
        const CString size = WithPrefix(sizeName, prefix, Trimmed(type->GetTypePreName()));
        if (!GetSectionIDFromName(name, size, found)) continue;
        typeName = name;
        sizeName = size;
        return true;
    }
    return false;
}

void pv::profiles::ForgetRenames(const PvSecTypeID* id) {
    std::erase_if(Renames(), [id](const FormerNames& former) {
        if (id == nullptr) return true;
        if (id->IsValidTypeId()) return former.type == *id;
        return id->NodeIndex() < 0 || former.type.NodeIndex() == id->NodeIndex();
    });
}
