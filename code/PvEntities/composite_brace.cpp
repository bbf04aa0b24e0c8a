// A composite brace draws, erases and files its members, and takes members of its own
// into every clone.
//
// Drawing files, plain copies (clone()) and undo file the members' handles as they
// are. The clone filers carry them as ids, so that the host translates them: a clone
// takes the clones of the members that were cloned with it, and a copy of each
// member that was not (in its own drawing), so that it never shares its source's
// members and never lands in a drawing without them.
#include "PvEntities/Markers.h"
#include "PvEntities/ProfiledBar.h"
#include "UsageTally/UsageTally.h"
#include "acdb/database.h"
#include "acdb/id_mapping.h"
#include "acdb/memory_filer.h"
#include "acdb/open_object.h"
#include "filing.h"

ACRX_DXF_DEFINE_MEMBERS(PvCompositeBrace, PvSteelData, 25, 76, 0, PVCOMPOSITEBRACE, PvEntities)

namespace {

// The object of a handle in the drawing; the null id when there is none.
AcDbObjectId IdOf(AcDbDatabase* db, const AcDbHandle& handle) {
    AcDbObjectId id;
    if (db == nullptr || db->getAcDbObjectId(id, false, handle) != Acad::eOk) return AcDbObjectId();
    return id;
}

// The filers of the host's cloning, whose ids it translates to the clones.
bool IsCloneFiler(const AcDbDwgFiler* filer) {
    const AcDb::FilerType type = filer->filerType();
    return type == AcDb::kDeepCloneFiler || type == AcDb::kWblockCloneFiler || type == AcDb::kIdXlateFiler;
}

bool IsBar(const AcDbObjectId& id) {
    PvProfiledBar* bar = nullptr;
    if (acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk) return false;
    bar->close();
    return true;
}

// A copy of the member bar in the model space of the drawing: a deep clone within the
// member's drawing, a wblock clone from another. Null when the member is gone.
AcDbObjectId CopyOfMember(const AcDbObjectId& member, AcDbDatabase* drawing) {
    if (drawing == nullptr || member.isNull() || !IsBar(member)) return AcDbObjectId();
    AcDbObjectIdArray ids;
    ids.append(member);
    AcDbIdMapping map;
    AcDbDatabase* source = member.database();
    const Acad::ErrorStatus es = source == drawing
                                     ? drawing->deepCloneObjects(ids, drawing->modelSpaceId(), map)
                                     : source->wblockCloneObjects(ids, drawing->modelSpaceId(), map, AcDb::kDrcIgnore);
    AcDbIdPair pair(member, AcDbObjectId(), false);
    if (es != Acad::eOk || !map.compute(pair)) return AcDbObjectId();
    return pair.value();
}

}  // namespace

void PvCompositeBrace::SetSubBraces(const AcArray<AcDbHandle>& handles) {
    assertWriteEnabled();
    subBraces_ = handles;
    cloneSources_.setLogicalLength(0);
}

bool PvCompositeBrace::RemoveSubBraces() {
    for (int i = 0; i < subBraces_.length(); ++i) {
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, IdOf(database(), subBraces_[i]), AcDb::kForWrite) != Acad::eOk) continue;
        if (PvProfiledBar::cast(object) != nullptr) object->erase();
        object->close();
    }
    subBraces_.setLogicalLength(0);
    return true;
}

Acad::ErrorStatus PvCompositeBrace::subErase(Adesk::Boolean erasing) {
    const Acad::ErrorStatus es = PvSteelData::subErase(erasing);
    if (es == Acad::eOk && erasing) RemoveSubBraces();
    return es;
}

Adesk::Boolean PvCompositeBrace::worldDraw(AcGiWorldDraw* draw) {
    UsageTally scope("3.4\t显示实体\tPvCompositeBrace::worldDraw");
    for (int i = 0; i < subBraces_.length(); ++i) {
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, IdOf(database(), subBraces_[i]), AcDb::kForRead) != Acad::eOk) continue;
        bar->worldDraw(draw);
        bar->close();
    }
    return true;
}

// ---- Filing: the base part first, then the members.

AcDbObjectIdArray PvCompositeBrace::MemberIds() const {
    if (!cloneSources_.isEmpty()) return cloneSources_;
    AcDbObjectIdArray ids;
    for (int i = 0; i < subBraces_.length(); ++i) ids.append(IdOf(database(), subBraces_[i]));
    return ids;
}

Acad::ErrorStatus PvCompositeBrace::dwgOutFields(AcDbDwgFiler* filer) const {
    const Acad::ErrorStatus es = PvSteelData::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    if (IsCloneFiler(filer)) {
        const AcDbObjectIdArray members = MemberIds();
        filer->writeInt32(members.length());
        for (int i = 0; i < members.length(); ++i) filer->writeHardPointerId(members[i]);
    } else {
        filer->writeInt32(subBraces_.length());
        for (int i = 0; i < subBraces_.length(); ++i) filer->writeAcDbHandle(subBraces_[i]);
    }
    return filer->filerStatus();
}

namespace {

// The counted list of members as the filer carries them: ids on the clone filers,
// handles on the others. An item that does not read is left out.
Acad::ErrorStatus ReadMembers(AcDbDwgFiler* filer, AcDbObjectIdArray& ids, AcArray<AcDbHandle>& handles) {
    Adesk::Int32 count = 0;
    if (acdbReadCount(filer, count, kAcDbLeastValueBytes) != Acad::eOk) return filer->filerStatus();
    const bool asIds = IsCloneFiler(filer);
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        if (asIds) {
            AcDbHardPointerId id;
            if (filer->readHardPointerId(&id) == Acad::eOk) ids.append(id);
        } else {
            AcDbHandle handle;
            if (filer->readAcDbHandle(&handle) == Acad::eOk) handles.append(handle);
        }
    }
    return filer->filerStatus();
}

}  // namespace

Acad::ErrorStatus PvCompositeBrace::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    // The base part reads (and takes over) first, as the record is laid out; when the
    // members after it fail, the base part is put back as it was.
    AcDbMemoryFiler before(AcDb::kCopyFiler);
    PvSteelData::dwgOutFields(&before);
    const Acad::ErrorStatus es = PvSteelData::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbObjectIdArray ids;
    AcArray<AcDbHandle> handles;
    if (ReadMembers(filer, ids, handles) != Acad::eOk) {
        before.rewind();
        PvSteelData::dwgInFields(&before);
        return filer->filerStatus();
    }
    switch (filer->filerType()) {
        case AcDb::kDeepCloneFiler:
        case AcDb::kWblockCloneFiler:
            // A new clone: it learns which members are its own once the host translates.
            subBraces_.setLogicalLength(0);
            cloneSources_.setLogicalLength(0);
            for (int i = 0; i < ids.length(); ++i) {
                if (!ids[i].isNull()) cloneSources_.append(ids[i]);
            }
            break;
        case AcDb::kIdXlateFiler: AdoptMembers(ids); break;
        default:
            subBraces_ = handles;
            cloneSources_.setLogicalLength(0);
            break;
    }
    return Acad::eOk;
}

// translated[i] is what the host made of the source's member cloneSources_[i]: its
// clone when the member came along, else the member itself (same drawing) or null
// (another drawing). A member that did not come along is copied for this brace.
void PvCompositeBrace::AdoptMembers(const AcDbObjectIdArray& translated) {
    AcArray<AcDbHandle> handles;
    for (int i = 0; i < translated.length(); ++i) {
        const AcDbObjectId source = i < cloneSources_.length() ? cloneSources_[i] : AcDbObjectId();
        const bool cameAlong =
            !translated[i].isNull() && translated[i] != source && translated[i].database() == database();
        const AcDbObjectId member = cameAlong ? translated[i] : CopyOfMember(source, database());
        if (!member.isNull()) handles.append(member.handle());
    }
    subBraces_ = handles;
    cloneSources_.setLogicalLength(0);
}
