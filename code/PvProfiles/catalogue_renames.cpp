// Renaming a type. Components name their sections by the type's name and the size's
// name, whose prefix the lookup matches with the type's: no two types share a name, a
// new prefix goes into the sizes' names, and the names a type had are kept, so that
// names a component gets back (UNDO of a change of its section) are brought to the
// type's present ones.
#include <vector>

#include "PvProfiles/SectionKinds.h"
#include "catalogue_tree.h"
#include "mfc/app.h"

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

const PvSteelSecType* TypeNamed(const Node& node, const CString& name, const PvSteelSecType* except) {
    if (node.pSecTypes) {
        for (const auto& slot : *node.pSecTypes) {
            CString own;
            if (slot && slot.get() != except && slot->GetSecTypeName(own) && Trimmed(own) == name) return slot.get();
        }
    }
    if (node.pChildNodes) {
        for (const auto& child : *node.pChildNodes) {
            if (!child) continue;
            if (const PvSteelSecType* found = TypeNamed(*child, name, except)) return found;
        }
    }
    return nullptr;
}

// The size of another type of the kind whose name, as the library shows it, is `shown`.
// Readers that know a section by its kind and size name alone (the component manager,
// the wizards' tables) search every type of the kind.
const PvSteelSec* KindSizeNamed(const PvSteelSecType& type, const CString& shown, CString& otherType) {
    secTypeAttdId kind = kSecKindError;
    std::vector<PvSteelSecType*> types;
    type.GetTypeAttID(kind);
    if (!PvSteelSecMgr::GetSecTypesFromEnum(kind, types)) return nullptr;
    for (const PvSteelSecType* other : types) {
        if (other == &type) continue;
        const PvSteelSec* size = nullptr;
        for (bool more = other->GetFirstSecSize(size); more; more = other->GetNextSecSize(*size, size)) {
            if (PvSteelSec::ShownSizeName(size->SizeName()) != shown) continue;
            other->GetSecTypeName(otherType);
            return size;
        }
    }
    return nullptr;
}

// Refuses a new prefix that would give one of the type's sizes the name of a size of
// another type of its kind.
bool RefuseCollidingPrefix(const PvSteelSecType& type, const CString& before, const CString& after) {
    for (short id = 0; id < type.SlotCount(); ++id) {
        PvSteelSec* size = nullptr;
        if (!type.GetSecSize(id, size) || Trimmed(SizeNamePrefix(size->SizeName())) != before) continue;
        const CString shown = PvSteelSec::ShownSizeName(WithPrefix(size->SizeName(), before, after));
        CString otherType;
        if (KindSizeNamed(type, shown, otherType) == nullptr) continue;
        CString message;
        message.Format("%s中已经存在%s该截面规格了", otherType.GetString(), shown.GetString());
        AfxMessageBox(message);
        return true;
    }
    return false;
}

}  // namespace

const PvSteelSecType* PvSteelSecMgr::FindSecTypeNamed(const CString& name, const PvSteelSecType* except) {
    EnsureLoaded();
    return TypeNamed(Root(), Trimmed(name), except);
}

bool PvSteelSecMgr::RefuseTakenTypeName(const CString& name, const PvSteelSecType* except) {
    if (FindSecTypeNamed(name, except) == nullptr) return false;
    CString message;
    message.Format("已经存在%s该截面类型了", Trimmed(name).GetString());
    AfxMessageBox(message);
    return true;
}

bool PvSteelSecMgr::RenameSecType(PvSteelSecType& type, const CString& name, const CString& prefix) {
    CString formerName;
    type.GetSecTypeName(formerName);
    // A name kept as it is passes, also where an older catalogue already holds it twice.
    if (Trimmed(name) != Trimmed(formerName) && RefuseTakenTypeName(name, &type)) return false;
    const CString before = Trimmed(type.GetTypePreName());
    const CString after = Trimmed(prefix);
    if (after != before && RefuseCollidingPrefix(type, before, after)) return false;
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
    return true;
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
