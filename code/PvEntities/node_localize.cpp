/*
 * Keeps the records a node holds of its members, plates, link bars, bolt groups and bolts, files
 * them and reads them back. CNodeLocalize owns five lists of heap-made records; it writes its
 * version, then each list as a count followed by the records, and each record writes its own
 * version and fields. The stream carries no field names, so every read must take values in the
 * order they were written. Reads go into locals or a scratch node first and replace the live data
 * only at the end, so a failed read leaves the old contents in place.
 */
#include "PvEntities/NodeLocalize.h"

#include "PvEntities/SteelNode.h"
#include "PvToolbox/DbTools.h"
#include "acdb/open_object.h"
#include "filing.h"

namespace {

// Files the node and its member records; their reads take it off the stream to stay in step and do
// not branch on it.
constexpr Adesk::UInt16 kRecordVersion = 1;
// Plate, link-bar, bolt-group and bolt records: version 2 files the part's entity data.
constexpr Adesk::UInt16 kPartRecordVersion = kRecordWithEntityData;

// The length is set to 0 after the deletes so that the list keeps no dangling pointers; a second
// call then finds nothing to delete.
template <typename Record>
void deleteAll(AcArray<Record*>& records) {
    for (int i = 0; i < records.length(); ++i) delete records[i];
    records.setLogicalLength(0);
}

// The count goes first because readAll needs it to know where the list ends; an empty list files
// just a 0.
template <typename Record>
void writeAll(AcDbDwgFiler* filer, const AcArray<Record*>& records) {
    filer->writeInt32(records.length());
    for (int i = 0; i < records.length(); ++i) records[i]->dwgOutFields(filer);
}

// Reads a counted list of records into list (which the caller has emptied); each
// record is made and read one by one, after the count is held to the stream.
template <typename Record>
Acad::ErrorStatus readAll(AcDbDwgFiler* filer, CNodeLocalize* owner, AcArray<Record*>& list) {
    Adesk::Int32 count = 0;
    if (acdbReadCount(filer, count, kAcDbLeastValueBytes) != Acad::eOk) return filer->filerStatus();
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        // The unique_ptr frees a record whose read fails, and release() hands it over only when it
        // is complete. If the stream breaks in the second of three records, the list holds one
        // whole record and the returned status tells the caller to discard it.
        auto record = std::make_unique<Record>(owner);
        if (record->dwgInFields(filer) != Acad::eOk) break;
        list.append(record.release());
    }
    return filer->filerStatus();
}

// Opens the id for read as class T and closes it again; the object stays resident.
template <typename T>
T* residentObject(const AcDbObjectId& id) {
    if (id.isNull()) return nullptr;
    T* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return nullptr;
    // The read open ends here, so callers get a pointer with no open of their own to balance.
    object->close();
    return object;
}

}  // namespace

// ---- CMemberLocalize

void CMemberLocalize::SetRealMember(const PvProfiledBar* member) {
    MarkFiledChange();
    // The member is kept by handle, not by pointer, and is looked up anew on each call of
    // GetRealMemberId. Passing null clears the link to the null handle.
    member_ = member != nullptr ? member->objectId().handle() : AcDbHandle();
}

AcDbObjectId CMemberLocalize::GetRealMemberId() const { return Relation::GetObjectFromHandle(member_); }

PvProfiledBar* CMemberLocalize::GetRealMember() const { return residentObject<PvProfiledBar>(GetRealMemberId()); }

Acad::ErrorStatus CMemberLocalize::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt16(kRecordVersion);
    filer->writeInt32(connectSide_);
    filer->writeInt32(directFlag_);
    filer->writeAcDbHandle(member_);
    return Cuts().dwgOutFields(filer);
}

Acad::ErrorStatus CMemberLocalize::dwgInFields(AcDbDwgFiler* filer) {
    Adesk::UInt16 version = 0;
    Adesk::Int32 side = 0, direct = -1;
    AcDbHandle member;
    filer->readUInt16(&version);
    filer->readInt32(&side);
    filer->readInt32(&direct);
    filer->readAcDbHandle(&member);
    CGeCutList cuts;
    // One look at the filer's status covers the four reads above, and the cuts are read only if
    // those came through. Nothing in the record has been touched up to this point.
    if (filer->filerStatus() != Acad::eOk || cuts.dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    MarkFiledChange();
    TakeCuts(cuts);
    connectSide_ = side;
    directFlag_ = direct;
    member_ = member;
    return Acad::eOk;
}

// ---- part records

void CPlateLocalize::SetRealPlate(PvSteelPlate* plate) { SetPart(plate); }

void CPlateLocalize::Destroy() {
    DestroyPart();
    ClearCuts();
}

// The validity flag goes last, as one byte after the part and its cuts; only plate records have
// it.
Acad::ErrorStatus CPlateLocalize::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt16(kPartRecordVersion);
    WritePart(filer);
    Cuts().dwgOutFields(filer);
    filer->writeInt8(valid_ ? 1 : 0);
    return filer->filerStatus();
}

Acad::ErrorStatus CPlateLocalize::dwgInFields(AcDbDwgFiler* filer) {
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    std::unique_ptr<PvSteelPlate> plate;
    CGeCutList cuts;
    Adesk::Int8 valid = 0;
    // ReadPart needs the version just read, because the form of the part's data depends on it.
    if (ReadPart(filer, version, plate) != Acad::eOk || cuts.dwgInFields(filer) != Acad::eOk)
        return filer->filerStatus();
    if (filer->readInt8(&valid) != Acad::eOk || filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // Until here the unique_ptr holds the new plate, so a failure in the cuts or the flag frees it
    // and leaves the old plate in the record.
    SetPart(plate.release());
    TakeCuts(cuts);
    // Only a filed 1 counts as valid; any other byte reads as false.
    SetIsValid(valid == 1);
    return Acad::eOk;
}

void CLinkBarLocalize::SetRealLinkBar(PvProfiledBar* bar) { SetPart(bar); }

void CLinkBarLocalize::Destroy() {
    DestroyPart();
    ClearCuts();
}

Acad::ErrorStatus CLinkBarLocalize::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt16(kPartRecordVersion);
    WritePart(filer);
    return Cuts().dwgOutFields(filer);
}

// Staged like the plate's read: the bar and the cuts are both complete before either replaces what
// the record has.
Acad::ErrorStatus CLinkBarLocalize::dwgInFields(AcDbDwgFiler* filer) {
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    std::unique_ptr<PvProfiledBar> bar;
    CGeCutList cuts;
    if (ReadPart(filer, version, bar) != Acad::eOk || cuts.dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    SetPart(bar.release());
    TakeCuts(cuts);
    return Acad::eOk;
}

void CBoltGroupLocalize::SetRealBoltGroup(PvBoltGroup* group) { SetPart(group); }
// Bolt groups, like bolts, file no cuts, so there is only the part to let go.
void CBoltGroupLocalize::Destroy() { DestroyPart(); }

Acad::ErrorStatus CBoltGroupLocalize::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt16(kPartRecordVersion);
    return WritePart(filer);
}

Acad::ErrorStatus CBoltGroupLocalize::dwgInFields(AcDbDwgFiler* filer) {
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    std::unique_ptr<PvBoltGroup> group;
    if (ReadPart(filer, version, group) != Acad::eOk) return filer->filerStatus();
    SetPart(group.release());
    return Acad::eOk;
}

void CBoltLocalize::SetRealBolt(PvBolt* bolt) { SetPart(bolt); }
void CBoltLocalize::Destroy() { DestroyPart(); }

Acad::ErrorStatus CBoltLocalize::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt16(kPartRecordVersion);
    return WritePart(filer);
}

Acad::ErrorStatus CBoltLocalize::dwgInFields(AcDbDwgFiler* filer) {
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    std::unique_ptr<PvBolt> bolt;
    if (ReadPart(filer, version, bolt) != Acad::eOk) return filer->filerStatus();
    SetPart(bolt.release());
    return Acad::eOk;
}

// ---- CNodeLocalize

CNodeLocalize::CNodeLocalize(int members, int plates, int linkBars, int boltGroups, int bolts) {
    // The arguments say how many blank records each list starts with; 0 leaves it empty, as for
    // the scratch node in dwgInFields. Each record gets this node as its owner.
    for (int i = 0; i < members; ++i) members_.append(new CMemberLocalize(this));
    for (int i = 0; i < plates; ++i) plates_.append(new CPlateLocalize(this));
    for (int i = 0; i < linkBars; ++i) linkBars_.append(new CLinkBarLocalize(this));
    for (int i = 0; i < boltGroups; ++i) boltGroups_.append(new CBoltGroupLocalize(this));
    for (int i = 0; i < bolts; ++i) bolts_.append(new CBoltLocalize(this));
}

void CNodeLocalize::SetRealNodeId(const AcDbObjectId& nodeId) {
    nodeId_ = nodeId;
    // If the node cannot be opened now, for instance while it is open for write, node_ becomes
    // null and GetRealSteelNode tries again later.
    node_ = residentObject<PvSteelNode>(nodeId);
}

PvSteelNode* CNodeLocalize::GetRealSteelNode() const {
    if (node_ == nullptr) node_ = residentObject<PvSteelNode>(nodeId_);
    return node_;
}

CMemberLocalize* CNodeLocalize::GetMember(int index) const {
    return members_.isValid(index) ? members_[index] : nullptr;
}

CMemberLocalize* CNodeLocalize::GetMember(const AcDbObjectId& memberId) const {
    for (int i = 0; i < members_.length(); ++i) {
        if (members_[i]->GetRealMemberId() == memberId) return members_[i];
    }
    return nullptr;
}

// Compares addresses, so it finds the record of that very plate object, not of an equal one; the
// first match wins.
CPlateLocalize* CNodeLocalize::GetPlate(const PvSteelPlate* plate) const {
    for (int i = 0; i < plates_.length(); ++i) {
        if (plates_[i]->GetRealPlate() == plate) return plates_[i];
    }
    return nullptr;
}

CLinkBarLocalize* CNodeLocalize::GetLinkBar(const PvProfiledBar* bar) const {
    for (int i = 0; i < linkBars_.length(); ++i) {
        if (linkBars_[i]->GetRealLinkBar() == bar) return linkBars_[i];
    }
    return nullptr;
}

// Empties the five lists but keeps nodeId_ and node_, so the record still knows its node.
void CNodeLocalize::Destroy() {
    MarkFiledChange();
    deleteAll(members_);
    deleteAll(plates_);
    deleteAll(linkBars_);
    deleteAll(boltGroups_);
    deleteAll(bolts_);
}

// Exchanges the lists only; the node id, the cached node pointer and the records' owner stay as
// they are.
void CNodeLocalize::Swap(CNodeLocalize& other) {
    MarkFiledChange();
    std::swap(members_, other.members_);
    std::swap(plates_, other.plates_);
    std::swap(linkBars_, other.linkBars_);
    std::swap(boltGroups_, other.boltGroups_);
    std::swap(bolts_, other.bolts_);
}

namespace {

// Returns the largest of the starting mark and the records' marks: a start of 5 with records at 3
// and 9 gives 9, and an empty list gives the start back. The member pointer lets one loop serve
// both kinds of mark.
template <typename Record>
Adesk::UInt64 latestMark(const AcArray<Record*>& records, Adesk::UInt64 mark,
                         Adesk::UInt64 (CBaseLocalize::*markOf)() const) {
    for (int i = 0; i < records.length(); ++i) mark = std::max(mark, (records[i]->*markOf)());
    return mark;
}

}  // namespace

Adesk::UInt64 CNodeLocalize::LatestMark(Adesk::UInt64 (CBaseLocalize::*markOf)() const) const {
    // The qualified call reads the node's own mark; an unqualified one would come back here
    // through the override and never end. Both kinds of mark start from it, so emptying or
    // swapping the lists also counts as a shape change, though the removed records can no longer
    // report one.
    Adesk::UInt64 mark = latestMark(members_, CBaseLocalize::FiledChangeMark(), markOf);
    mark = latestMark(plates_, mark, markOf);
    mark = latestMark(linkBars_, mark, markOf);
    mark = latestMark(boltGroups_, mark, markOf);
    return latestMark(bolts_, mark, markOf);
}

Adesk::UInt64 CNodeLocalize::FiledChangeMark() const { return LatestMark(&CBaseLocalize::FiledChangeMark); }

Adesk::UInt64 CNodeLocalize::ShapeChangeMark() const { return LatestMark(&CBaseLocalize::ShapeChangeMark); }

Acad::ErrorStatus CNodeLocalize::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt16(kRecordVersion);
    writeAll(filer, members_);
    writeAll(filer, plates_);
    writeAll(filer, linkBars_);
    writeAll(filer, boltGroups_);
    writeAll(filer, bolts_);
    return filer->filerStatus();
}

Acad::ErrorStatus CNodeLocalize::dwgInFields(AcDbDwgFiler* filer) {
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // Collects the lists apart from the live ones. The records are still made with this node as
    // owner, since Swap will not change that.
    CNodeLocalize read;
    // The && chain stops at the first list that fails, so nothing more is read from a broken
    // stream.
    const bool complete =
        readAll(filer, this, read.members_) == Acad::eOk && readAll(filer, this, read.plates_) == Acad::eOk &&
        readAll(filer, this, read.linkBars_) == Acad::eOk && readAll(filer, this, read.boltGroups_) == Acad::eOk &&
        readAll(filer, this, read.bolts_) == Acad::eOk;
    // After the swap the scratch node holds the old records; without it, the old lists simply
    // stay.
    if (complete) Swap(read);
    return filer->filerStatus();
}
