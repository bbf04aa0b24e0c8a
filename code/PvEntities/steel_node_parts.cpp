// A node draws, measures and explodes together with the parts its record owns.
#include <algorithm>
#include <memory>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvSolids/SolidFactory.h"
#include "UsageTally/UsageTally.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"
#include "acsolid/solid3d.h"

namespace {

// Copies every cut of the holder into the entity's own cuts.
void CopyCuts(const CCutHolder* holder, PvSteelData* entity) {
    // A null holder is allowed and copies nothing, which is how bolts pass through; a cut that
    // cannot be fetched is skipped.
    for (int i = 0; holder != nullptr && i < holder->GetCutNum(); ++i) {
        CGeCut* cut = nullptr;
        if (holder->GetCut(i, cut)) entity->AddCut(cut->GetPlanes());
    }
}

// A copy of a part for the drawing, coloured and carrying its record's cuts.
AcDbEntity* ExplodedCopy(const PvSteelData* part, int colour, const CCutHolder* cuts) {
    // The clone belongs to the caller.
    auto* copy = PvSteelData::cast(part->clone());
    if (copy == nullptr) return nullptr;
    copy->setColorIndex(colour);
    // The copy stands on its own, away from the record where a part otherwise finds its cuts, so
    // it must carry them itself.
    CopyCuts(cuts, copy);
    return copy;
}

}  // namespace

namespace {

// Lends the node's record to a plate or link bar for as long as it rebuilds or draws:
// the node may be open for write meanwhile, and the part finds its cuts there.
class LentRecord {
public:
    // For a part that is neither a plate nor a bar both casts give null and lending does nothing,
    // so callers can pass any part without checking its kind.
    LentRecord(PvSteelData* part, CNodeLocalize* record)
        : plate_(PvSteelPlate::cast(part)), bar_(PvProfiledBar::cast(part)) {
        Lend(record);
    }
    // Takes the record back when the scope ends, also on an early exit, so the part keeps no
    // pointer to a record the node may later delete.
    ~LentRecord() { Lend(nullptr); }
    // A copy would end the loan as soon as it was destroyed, while the first holder still counts
    // on it.
    LentRecord(const LentRecord&) = delete;
    LentRecord& operator=(const LentRecord&) = delete;

private:
    void Lend(CNodeLocalize* record) {
        if (plate_ != nullptr) plate_->SetTempNodeLocalize(record);
        if (bar_ != nullptr) bar_->SetTempNodeLocalize(record);
    }
    PvSteelPlate* plate_;
    PvProfiledBar* bar_;
};

// Appends the part of every record of one kind that has one.
template <typename Record, typename Part>
void AppendParts(const CNodeLocalize* record, int count, Record* (CNodeLocalize::*at)(int) const,
                 Part* (Record::*part)() const, AcArray<PvSteelData*>& parts) {
    // The two member pointers are applied in turn: for plates, GetPlate(i) gives the entry and
    // GetRealPlate its entity. Entries without an entity are left out.
    for (int i = 0; record != nullptr && i < count; ++i) {
        if (Part* found = ((record->*at)(i)->*part)()) parts.append(found);
    }
}

}  // namespace

// Adds to the list without clearing it, which lets GetAllSubs gather all four kinds in one array.
// The pointers are borrowed and remain the record's.
void PvSteelNode::GetPlates(AcArray<PvSteelData*>& parts) const {
    const CNodeLocalize* record = GetNodeLocalize();
    // Needed although AppendParts accepts a null record, because the count passed to it is read
    // from the record first.
    if (record == nullptr) return;
    AppendParts(record, record->GetPlateNum(), &CNodeLocalize::GetPlate, &CPlateLocalize::GetRealPlate, parts);
}

void PvSteelNode::GetLinkbars(AcArray<PvSteelData*>& parts) const {
    const CNodeLocalize* record = GetNodeLocalize();
    if (record == nullptr) return;
    AppendParts(record, record->GetLinkBarNum(), &CNodeLocalize::GetLinkBar, &CLinkBarLocalize::GetRealLinkBar, parts);
}

void PvSteelNode::GetBoltGroups(AcArray<PvSteelData*>& parts) const {
    const CNodeLocalize* record = GetNodeLocalize();
    if (record == nullptr) return;
    AppendParts(record, record->GetBoltGroupNum(), &CNodeLocalize::GetBoltGroup, &CBoltGroupLocalize::GetRealBoltGroup,
                parts);
}

void PvSteelNode::GetBolts(AcArray<PvSteelData*>& parts) const {
    const CNodeLocalize* record = GetNodeLocalize();
    if (record == nullptr) return;
    AppendParts(record, record->GetBoltNum(), &CNodeLocalize::GetBolt, &CBoltLocalize::GetRealBolt, parts);
}

void PvSteelNode::GetAllSubs(AcArray<PvSteelData*>& parts) const {
    GetLinkbars(parts);
    GetPlates(parts);
    GetBolts(parts);
    GetBoltGroups(parts);
}

bool PvSteelNode::IsPlaneNearby(const AcArray<PlaneStrip>& strips) {
    // The node's own test comes first, so the parts are gathered only when it finds nothing.
    if (PvSteelData::IsPlaneNearby(strips)) return true;
    AcArray<PvSteelData*> parts;
    GetAllSubs(parts);
    for (int i = 0; i < parts.length(); ++i) {
        if (parts[i]->IsPlaneNearby(strips)) return true;
    }
    return false;
}

void PvSteelNode::SetSolidMode(SolidFactory::Mode mode) {
    PvSteelData::SetSolidMode(mode);
    AcArray<PvSteelData*> parts;
    GetAllSubs(parts);
    for (int i = 0; i < parts.length(); ++i) {
        // Lent for one pass of the loop: the part has the record while it changes mode and loses
        // it before the next part's turn.
        const LentRecord lent(parts[i], GetNodeLocalize());
        parts[i]->SetSolidMode(mode);
    }
}

void PvSteelNode::SetIsFrame(bool frame) {
    // An unchanged setting returns before the node is asked for write access, and the parts are
    // not touched either.
    if (frame == IsFrame()) return;
    assertWriteEnabled();
    PvSteelData::SetIsFrame(frame);
    AcArray<PvSteelData*> parts;
    GetAllSubs(parts);
    for (int i = 0; i < parts.length(); ++i) {
        const LentRecord lent(parts[i], GetNodeLocalize());
        // The parts follow the node's own setting, with the record lent in case they rebuild.
        parts[i]->SetIsFrame(frame);
    }
}

// Draws the texts first, then either the frame box alone or the node's body followed by plates,
// link bars, bolt groups and bolts. Every path returns true, which tells the graphics system that
// no separate drawing per viewport is needed.
Adesk::Boolean PvSteelNode::worldDraw(AcGiWorldDraw* draw) {
    UsageTally scope("3.2\t显示实体\tPvSteelNode::worldDraw");
    ACHAR* layerText = layer();
    const CString layerName = layerText != nullptr ? layerText : "";
    // layer() hands over a string the caller must free, so it is copied into layerName before
    // this.
    acutDelString(layerText);
    // The locked state goes in as the first halving flag and the second is false, so a locked node
    // is drawn at half colour; the transparent state asks for the material.
    SetModeColor(201, draw, IsLocked(), IsTransparent(), layerName, false);
    DrawTexts(draw);
    if (IsFrame()) {
        // In frame display the node is a plain box, whatever its body and parts.
        std::unique_ptr<AcDb3dSolid> box(SolidFactory::NewSolid(SolidFactory::kFacetBody));
        // createBox centres the box on the origin, reaching 20 each way, so moving it by the node
        // point centres it on the node.
        if (box && box->createBox(40, 40, 40) == Acad::eOk) {
            box->transformBy(AcGeMatrix3d::translation(GetNodePoint().asVector()));
            box->worldDraw(draw);
        }
        return true;
    }
    PvSteelData::worldDraw(draw);
    const CNodeLocalize* record = GetNodeLocalize();
    if (record == nullptr) return true;
    SetModeColor(4, draw, IsLocked(), IsTransparent(), layerName, false);
    for (int i = 0; i < record->GetPlateNum(); ++i) {
        const CPlateLocalize* plate = record->GetPlate(i);
        if (!plate->IsValid() || plate->GetRealPlate() == nullptr) continue;
        // The plate looks for its cuts in the record while it draws, so the loan must last through
        // worldDraw.
        const LentRecord lent(plate->GetRealPlate(), GetNodeLocalize());
        plate->GetRealPlate()->worldDraw(draw);
    }
    for (int i = 0; i < record->GetLinkBarNum(); ++i) {
        if (PvProfiledBar* bar = record->GetLinkBar(i)->GetRealLinkBar()) {
            const LentRecord lent(bar, GetNodeLocalize());
            // Set again for each bar, so that its colour does not depend on what drawing the
            // previous one left in the traits.
            SetModeColor(4, draw, IsLocked(), IsTransparent(), layerName, false);
            bar->worldDraw(draw);
        }
    }
    SetModeColor(41, draw, IsLocked(), IsTransparent(), layerName, false);
    for (int i = 0; i < record->GetBoltGroupNum(); ++i) {
        if (PvBoltGroup* group = record->GetBoltGroup(i)->GetRealBoltGroup()) group->worldDraw(draw);
    }
    SetModeColor(41, draw, IsLocked(), IsTransparent(), layerName, false);
    for (int i = 0; i < record->GetBoltNum(); ++i) {
        if (PvBolt* bolt = record->GetBolt(i)->GetRealBolt()) bolt->worldDraw(draw);
    }
    return true;
}

// The box around the node's own body and all parts that have extents. If none has any, the call
// fails and the caller's extents stay untouched.
Acad::ErrorStatus PvSteelNode::getGeomExtents(AcDbExtents& extents) const {
    AcDbExtents all;
    bool any = PvSteelData::getGeomExtents(all) == Acad::eOk;
    AcArray<PvSteelData*> parts;
    GetAllSubs(parts);
    for (int i = 0; i < parts.length(); ++i) {
        AcDbExtents box;
        if (parts[i]->getGeomExtents(box) != Acad::eOk) continue;
        if (any) {
            all.addExt(box);
        } else {
            // The first box found is taken as it is; merging starts with the second, so an unset
            // box never enters the result.
            all = box;
            any = true;
        }
    }
    if (!any) return Acad::eInvalidInput;
    extents = all;
    return Acad::eOk;
}

Acad::ErrorStatus PvSteelNode::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::IntPtr gsSelectionMark,
                                              const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                              const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                              AcDbIntArray& geomIds) const {
    // Snapping to the parts needs both a record and the project's node snap option.
    if (GetNodeLocalize() == nullptr || !IsOsnapNode()) return Acad::eInvalidInput;
    const int before = snapPoints.length();
    AcArray<PvSteelData*> parts;
    GetAllSubs(parts);
    for (int i = 0; i < parts.length(); ++i) {
        parts[i]->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
    }
    // The parts' own statuses are not used; growth of the array decides. The array may arrive with
    // points in it: 5 before and 5 after is a failure, 5 and 7 a success.
    return snapPoints.length() > before ? Acad::eOk : Acad::eInvalidInput;
}

bool PvSteelNode::GetHeightExtent(double& low, double& high) const {
    low = high = 0;
    bool any = PvSteelData::GetHeightExtent(low, high);
    AcArray<PvSteelData*> parts;
    GetAllSubs(parts);
    for (int i = 0; i < parts.length(); ++i) {
        double l = 0, h = 0;
        if (!parts[i]->GetHeightExtent(l, h)) continue;
        // Until something has been found, the first range replaces the zeros instead of being
        // merged with them. With no range of the node's own, parts at 100 to 250 and 50 to 200
        // give 50 to 250; merging from zero would wrongly give a low of 0.
        low = any ? std::min(low, l) : l;
        high = any ? std::max(high, h) : h;
        any = true;
    }
    return any;
}

// Tests the parts only; the node's own body is not asked.
bool PvSteelNode::IsInterSolid(AcDb3dSolid* solid) const {
    AcArray<PvSteelData*> parts;
    GetAllSubs(parts);
    for (int i = 0; i < parts.length(); ++i) {
        if (parts[i]->IsInterSolid(solid)) return true;
    }
    return false;
}

// Besides filling entitySet with copies, this changes the drawing: the cuts kept for each member
// are added to the real bar, so they remain once the node is gone. Without a record it succeeds
// and adds nothing.
Acad::ErrorStatus PvSteelNode::explode(AcDbVoidPtrArray& entitySet) const {
    const CNodeLocalize* record = GetNodeLocalize();
    if (record == nullptr) return Acad::eOk;
    for (int i = 0; i < record->GetMemberNum(); ++i) {
        const CMemberLocalize* member = record->GetMember(i);
        // Members without cuts are passed over before the open, so their bars are not opened for
        // write needlessly.
        if (member->GetCutNum() == 0) continue;
        PvProfiledBar* bar = nullptr;
        // A bar that cannot be opened for write is skipped, and the rest still get their cuts.
        if (acdbOpenObject(bar, member->GetRealMemberId(), AcDb::kForWrite) != Acad::eOk) continue;
        CopyCuts(member, bar);
        bar->SetCutChangeFlag(true);
        bar->close();
    }
    // Entries without an entity add nothing. Each copy put into entitySet belongs to the caller.
    auto add = [&](const PvSteelData* part, int colour, const CCutHolder* cuts) {
        if (part == nullptr) return;
        if (AcDbEntity* copy = ExplodedCopy(part, colour, cuts)) entitySet.append(copy);
    };
    // Plates and link bars take colour 4 and bolts 41, as in worldDraw. Their cuts come from their
    // own entries, while bolts have none to pass.
    for (int i = 0; i < record->GetPlateNum(); ++i) add(record->GetPlate(i)->GetRealPlate(), 4, record->GetPlate(i));
    for (int i = 0; i < record->GetLinkBarNum(); ++i)
        add(record->GetLinkBar(i)->GetRealLinkBar(), 4, record->GetLinkBar(i));
    for (int i = 0; i < record->GetBoltGroupNum(); ++i) add(record->GetBoltGroup(i)->GetRealBoltGroup(), 41, nullptr);
    for (int i = 0; i < record->GetBoltNum(); ++i) add(record->GetBolt(i)->GetRealBolt(), 41, nullptr);
    return Acad::eOk;
}
