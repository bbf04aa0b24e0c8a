/*
 * Base behaviour of a steel member entity: it owns a body, which makes the solid and answers for
 * drawing, extents and snapping, and a placement, and it keeps a list of cuts. Geometry calls are
 * passed to the body, and an entity without one gives a neutral answer or a failure status. Edits
 * that affect the shape mark the body's solid as changed, and the rebuild is a separate step. Name
 * and index are pooled texts kept in step through CInterItem, while floor lookups combine the
 * solid's lowest height with the heights of a centre line.
 */
#include "PvEntities/SteelData.h"

#include <algorithm>

#include "PvAttribStore/InterItem.h"
#include "PvEntities/Body.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SolidBody.h"
#include "PvEntities/SolidGlobal.h"
#include "PvEntities/SteelNode.h"
#include "PvProjectStore/FloorData.h"
#include "PvToolbox/SolidTools.h"
#include "acdbgeom/curve.h"
#include "UsageTally/UsageTally.h"
#include "acrx/acut.h"
#include "kept_position.h"
#include "text_pool.h"
#include "value_checks.h"

ACRX_DXF_DEFINE_MEMBERS(PvSteelData, PvSteelPline, 25, 76, 0, PVSTEELDATA, PvEntities)

PvSteelData::PvSteelData() = default;

// The slot only borrows its text from the pool, so the old pointer is overwritten without being
// freed.
void PvSteelData::ReplaceText(const char*& slot, const char* text) { slot = pventities::PooledText(text); }

// Destroy frees the placement but leaves the body alone, so the body has to be deleted here.
PvSteelData::~PvSteelData() {
    delete body_;
    Destroy();
}

bool PvSteelData::GetAxisPos(CString& text) const { return body_ != nullptr && body_->GetAxisPos(text); }

// A null name clears only the name and leaves the index as it was. The comparison is between
// pointers, not texts, so an equal text at another address still goes through the pool and
// refreshes the index.
int PvSteelData::SetAttName(const char* name) {
    assertWriteEnabled();
    if (name == nullptr) {
        attName_ = nullptr;
        return 1;
    }
    if (name != attName_) {
        attName_ = pventities::PooledText(name);
        UpdateIndex();
    }
    return 1;
}

void PvSteelData::UpdateIndex() {
    MarkFiledChange();
    const CString index = CInterItem::GetIndexPath(GetAttName());
    attIndex_ = pventities::PooledText(index);
}

// The reverse of UpdateIndex. An index with no name path leaves the present name in place and
// marks no change.
void PvSteelData::UpdateName() {
    const CString name = CInterItem::GetNamePath(GetAttIndex());
    if (name.IsEmpty()) return;
    MarkFiledChange();
    attName_ = pventities::PooledText(name);
}

void PvSteelData::UpdateOther() { assertWriteEnabled(); }

bool PvSteelData::Update() {
    MarkFiledChange();
    // Only a placement of this kind is recalculated; with another kind, or with none, the update
    // counts as done.
    if (pos_ != nullptr && pos_->GetObjPosKind() == kDJBZPos) return pos_->Update();
    return true;
}

// Tests each strip first against the member's box, which is cheap, and then against its points.
// One strip that passes both is enough. A member with no points to test is reported as near, so
// that it is not dropped for lack of geometry.
bool PvSteelData::IsPlaneNearby(const AcArray<PlaneStrip>& strips) const {
    UsageTally scope("5.1\t判断与平面位置\tPvSteelData::IsPlaneNearby");
    AcDbExtents extents;
    Acad::ErrorStatus extentsStatus = getGeomExtents(extents);
    AcGePoint3dArray points;
    GetSolidVertices(points);
    // Corners alone can miss a strip that crosses a long member: with corners at 0 and 6000, a
    // strip from 2900 to 3100 contains neither.
    if (!points.isEmpty()) GetPointsBetweenVertices(points);
    if (points.isEmpty()) {
        GetBasePoints(points);
        // The box is taken again from the base points, so that both tests below look at the same
        // geometry. With no points this returns an error, but the next line has then already
        // decided the answer.
        extentsStatus = CSolidGlobal::GetExtentsFromPoints(points, extents);
        if (points.isEmpty()) return true;
    }
    for (int i = 0; i < strips.length(); ++i) {
        const PlaneStrip& strip = strips[i];
        // Without a valid box the coarse test is passed over and the points alone decide.
        const bool boxNear = extentsStatus != Acad::eOk ||
                             GeRelation::IsExtentInterPlaneBox(extents, strip.plane, strip.below, strip.above);
        if (boxNear && GeRelation::IsPointsInterPlaneBox(points, strip.plane, strip.below, strip.above)) return true;
    }
    return false;
}

bool PvSteelData::GetSolidVertices(AcGePoint3dArray& vertices) const {
    return body_ != nullptr && body_->GetSolidVertices(vertices);
}

bool PvSteelData::GetHeightExtent(double& low, double& high) const {
    low = 0;
    high = 0;
    return body_ != nullptr && body_->GetHeightExtent(low, high);
}

bool PvSteelData::IsInterSolid(AcDb3dSolid* solid) const { return body_ != nullptr && body_->IsInterSolid(solid); }

bool PvSteelData::IsInterObject(PvSteelData*) const { return false; }

void PvSteelData::SetIsFrame(bool frame) {
    // Setting the present value again returns before the write check, so it does not need the
    // entity open for write and leaves the solid alone.
    if (frame == IsFrame()) return;
    assertWriteEnabled();
    if (frame) {
        style_ |= kFrame;
        DestroySolid();
    } else {
        style_ &= ~kFrame;
        RebuildSolid();
    }
}

void PvSteelData::SetSolidMode(SolidFactory::Mode mode) {
    assertWriteEnabled();
    if (body_ == nullptr || mode == body_->GetSolidMode()) return;
    body_->SetSolidModeValue(mode);
    // The new mode and the change mark are in place before RebuildSolid runs below, so the rebuild
    // works from them.
    body_->MarkChange(PvBody::kSolidChanged);
    // A change of mode must not move the nodes on this member.
    body_->ClearLastFlag();
    body_->RebuildSolid();
}

CString PvSteelData::GetAttName() const { return attName_ != nullptr ? attName_ : ""; }

void PvSteelData::SetAttIndex(const CString& index) {
    assertWriteEnabled();
    // The index must be stored first, because UpdateName reads it back through GetAttIndex.
    attIndex_ = pventities::PooledText(index);
    UpdateName();
}

CString PvSteelData::GetAttIndex() const { return attIndex_ != nullptr ? attIndex_ : ""; }
void PvSteelData::SetObjMemo(const CString& memo) { memo_ = memo; }
CString PvSteelData::GetObjMemo() const { return memo_; }
Object::Kind PvSteelData::GetKind() const { return kind_; }

void PvSteelData::SetKind(Object::Kind kind) {
    assertWriteEnabled();
    kind_ = kind;
}

Adesk::Int32 PvSteelData::GetStyle() const { return style_; }

// Replaces every style bit at once, kFrame and kNamePosSet included. Unlike SetIsFrame, it neither
// destroys nor rebuilds the solid.
void PvSteelData::SetStyle(Adesk::Int32 style) {
    assertWriteEnabled();
    style_ = style;
}

bool PvSteelData::IsTransparent() const { return (style_ & kTransparent) != 0; }

void PvSteelData::SetIsTransparent(bool transparent) {
    assertWriteEnabled();
    style_ = transparent ? (style_ | kTransparent) : (style_ & ~kTransparent);
}

bool PvSteelData::IsFrame() const { return (style_ & kFrame) != 0; }
bool PvSteelData::IsLocked() const { return lockState_ == 1; }

void PvSteelData::SetIsLocked(bool locked) {
    assertWriteEnabled();
    lockState_ = locked ? 1 : 0;
}

void PvSteelData::SetAlongAtt(bool along) {
    MarkFiledChange();
    flags_ = along ? (flags_ | 1u) : (flags_ & ~1u);
}
bool PvSteelData::IsAlongAtt() const { return (flags_ & 1u) != 0; }

// A point that is not finite is refused before anything is changed. The style bit set here is what
// makes pntNamePos return the stored point instead of a derived one.
Acad::ErrorStatus PvSteelData::setPntNamePos(const AcGePoint3d& point) {
    if (!acdbIsFinite(point)) return Acad::eInvalidInput;
    assertWriteEnabled();
    namePos_ = point;
    style_ |= kNamePosSet;
    return Acad::eOk;
}

// Without a stored point the name sits at the only vertex, or halfway between the first two:
// (0,0,0) and (6000,0,0) give (3000,0,0). Later vertices have no influence, and with no vertices
// the caller's point is left unchanged.
Acad::ErrorStatus PvSteelData::pntNamePos(AcGePoint3d& point) const {
    if ((style_ & kNamePosSet) != 0) {
        point = namePos_;
    } else if (numVerts() == 1) {
        getPointAt(0, point);
    } else if (numVerts() >= 2) {
        AcGePoint3d first, second;
        getPointAt(0, first);
        getPointAt(1, second);
        point = first + (second - first) / 2.0;
    }
    return Acad::eOk;
}

void PvSteelData::DoNothing() { assertWriteEnabled(); }

std::optional<SolidFactory::Mode> PvSteelData::GetSolidMode() const {
    if (body_ == nullptr) return std::nullopt;
    return body_->GetSolidMode();
}

AcDb3dSolid* PvSteelData::GetSolid(const SolidFactory::Mode* mode) const {
    return body_ != nullptr ? body_->GetSolid(mode) : nullptr;
}

// Takes ownership of the placement and deletes the old one. Passing the current placement returns
// early, as it would otherwise be deleted and then used. Null is ignored, so this call cannot
// remove a placement.
void PvSteelData::SetObjectPos(ObjectPos* pos) {
    if (pos == nullptr || pos == pos_) return;
    MarkFiledChange();
    delete pos_;
    pos_ = pos;
    pos_->SetSteelData(this);
    MarkSolidChanged();
}

const ObjectPos* PvSteelData::GetObjectPos() const { return pos_; }

// Marks are set only when the list accepts the cut. The solid is not rebuilt here; it is only
// marked as changed.
bool PvSteelData::AddCut(const AcArray<AcGePlane>& planes) {
    if (!cuts_.Add(planes)) return false;
    MarkFiledChange();
    MarkSolidChanged();
    return true;
}

// The later of the entity's own mark and its body's, so a change made directly on the body counts
// too: 12 here and 15 on the body give 15.
Adesk::UInt64 PvSteelData::SteelFiledChangeMark() const {
    return body_ != nullptr ? std::max(filedChange_, body_->FiledChangeMark()) : filedChange_;
}

// Wider than SteelFiledChangeMark: it also counts openings for write and unguarded changes, so it
// can advance when no filed change was marked.
Adesk::UInt64 PvSteelData::ShapeChangeMark() const {
    const Adesk::UInt64 own = std::max({filedChange_, writeOpenMark(), unguardedChangeMark()});
    return body_ != nullptr ? std::max(own, body_->ShapeChangeMark()) : own;
}

void PvSteelData::MarkSolidChanged() {
    if (body_ != nullptr) body_->MarkChange(PvBody::kSolidChanged);
}

// Hands the body over without deleting it. The caller then owns it and must delete it or give it
// to an entity through SetBody.
PvBody* PvSteelData::TakeBody() {
    MarkFiledChange();
    PvBody* body = body_;
    body_ = nullptr;
    return body;
}

int PvSteelData::GetCutNum() const { return cuts_.Num(); }

bool PvSteelData::GetCut(int index, CGeCut*& cut) const {
    cut = cuts_.At(index);
    return cut != nullptr;
}

bool PvSteelData::RemoveCut(int index) {
    if (!cuts_.Remove(index)) return false;
    MarkFiledChange();
    MarkSolidChanged();
    return true;
}

// Setting the placement to null after deleting it lets the destructor call this again after an
// earlier call. The name is pooled, so it is dropped without being freed.
void PvSteelData::Destroy() {
    MarkFiledChange();
    attName_ = nullptr;
    delete pos_;
    pos_ = nullptr;
}

int PvSteelData::RemoveRelations() { return 1; }

namespace {

// Asks for the cache lines of `size` bytes from `at`.
void PrefetchBytes(const void* at, std::size_t size) {
    constexpr std::size_t kLine = 64;
    const char* const start = static_cast<const char*>(at);
    // One hint per 64 bytes: a size of 200 gives offsets 0, 64, 128 and 192. A prefetch does not
    // fault, so the range may run past the end of a smaller object.
    for (std::size_t offset = 0; offset < size; offset += kLine) __builtin_prefetch(start + offset);
}

}  // namespace

void PvSteelData::PrefetchBody() const {
    // A body's kept figures lie within a solid body's size; a smaller body wastes a hint.
    if (body_ != nullptr) PrefetchBytes(body_, sizeof(PvSolidBody));
}

void PvSteelData::PrefetchCalculated() const {
    PrefetchBody();
    if (pos_ != nullptr) PrefetchBytes(pos_, sizeof(ObjProfilePos));
    if (keptPosition_) PrefetchBytes(keptPosition_.get(), sizeof(pventities::KeptPosition));
}

// The larger of the two sizes, so that a range of this many bytes covers either entity type.
std::size_t PvSteelData::CalculatedEntityBytes() { return std::max(sizeof(PvProfiledBar), sizeof(PvSteelNode)); }

// Created on first use, even through a const entity, and no change is marked for it.
// PrefetchCalculated tests the pointer itself, so it does not create one.
pventities::KeptPosition& PvSteelData::KeptPositionOf() const {
    if (!keptPosition_) keptPosition_ = std::make_unique<pventities::KeptPosition>();
    return *keptPosition_;
}

bool PvSteelData::CurveHeights(const AcDbCurve& curve, double& low, double& high) {
    // The curve's box: an arch reaches its crown between its ends, a sag its bottom.
    AcDbExtents box;
    // On failure low and high stay untouched; GetFloorName then passes null heights instead of
    // reading them.
    if (curve.getGeomExtents(box) != Acad::eOk) return false;
    low = box.minPoint().z;
    high = box.maxPoint().z;
    return true;
}

namespace {

bool NameOf(const FloorItemInfo* floor, CString& name) {
    if (floor == nullptr) return false;
    name = floor->m_strName;
    return true;
}

}  // namespace

const FloorItemInfo* PvSteelData::GetFiledFloor() const {
    double lineLow = 0, lineHigh = 0;
    const bool line = GetCentreLineHeights(lineLow, lineHigh);
    return FiledFloor(line ? &lineLow : nullptr, line ? &lineHigh : nullptr);
}

bool PvSteelData::GetFloorName(CString& name) const { return NameOf(GetFiledFloor(), name); }

// Same lookup as the other overload, but with the heights of the caller's curve in place of the
// member's own centre line.
bool PvSteelData::GetFloorName(CString& name, const AcDbCurve* centreLine) const {
    double lineLow = 0, lineHigh = 0;
    const bool line = centreLine != nullptr && CurveHeights(*centreLine, lineLow, lineHigh);
    return NameOf(FiledFloor(line ? &lineLow : nullptr, line ? &lineHigh : nullptr), name);
}

// Both line heights are needed; if either is null, the floor is chosen from the solid's lowest
// height alone. A member without a body has no floor, which GetFloorName reports as false.
const FloorItemInfo* PvSteelData::FiledFloor(const double* lineLow, const double* lineHigh) const {
    if (GetBody() == nullptr) return nullptr;
    double low = 0, high = 0;
    // A failed measurement may have left values behind, so both are reset and the lookup runs at
    // height 0.
    if (!GetHeightExtent(low, high)) low = high = 0;
    if (lineLow == nullptr || lineHigh == nullptr) return CIFloorData::FiledFloor(low, nullptr);
    // The foot height is worked out only if the lookup calls the function. The line lives on this
    // stack frame and captures this entity, so it is valid only during the call.
    const CIFloorData::MemberLine line{*lineLow, *lineHigh, [this](double& foot) { return GetFootHeight(foot); }};
    return CIFloorData::FiledFloor(low, &line);
}

Adesk::Boolean PvSteelData::worldDraw(AcGiWorldDraw* draw) { return body_ != nullptr ? body_->worldDraw(draw) : true; }

Acad::ErrorStatus PvSteelData::subErase(Adesk::Boolean erasing) {
    const Acad::ErrorStatus es = PvSteelPline::subErase(erasing);
    // The base class decides first, so a refused erase keeps its solid. An unerase also returns
    // here, without rebuilding the solid.
    if (es != Acad::eOk || !erasing) return es;
    // Only the solid goes: the body, attribute name and placement stay, so an unerase
    // gives the entity back as it was.
    if (body_ != nullptr) body_->DestroySolid();
    return Acad::eOk;
}

Acad::ErrorStatus PvSteelData::getGeomExtents(AcDbExtents& extents) const {
    return body_ != nullptr ? body_->getGeomExtents(extents) : Acad::eInvalidInput;
}

Acad::ErrorStatus PvSteelData::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::IntPtr gsSelectionMark,
                                              const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                              const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                              AcDbIntArray& geomIds) const {
    if (body_ == nullptr) return Acad::eInvalidInput;
    return body_->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}

// Reports success with no grip points, so the base member offers none to drag and moveGripPointsAt
// has nothing to do.
Acad::ErrorStatus PvSteelData::getGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
    return Acad::eOk;
}

Acad::ErrorStatus PvSteelData::moveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&) { return Acad::eOk; }

void PvSteelData::list() const {
    acutPrintf("\n构件名称：%s", GetAttName().GetString());
    acutPrintf("\n构件类型：%d", static_cast<int>(kind_));
}

// Only the body's solid goes; the body itself stays, so RebuildSolid can be called on it later.
void PvSteelData::DestroySolid() {
    if (body_ != nullptr) body_->DestroySolid();
}

void PvSteelData::RebuildSolid() {
    if (body_ != nullptr) body_->RebuildSolid();
}

// Adds nothing, so with this version IsPlaneNearby answers true for a member whose body gives no
// vertices.
void PvSteelData::GetBasePoints(AcGePoint3dArray&) const {}

// Takes ownership and deletes the old body, so a body still needed must first be taken out with
// TakeBody. Null is accepted and leaves the entity without a body. The early return keeps the
// current body from being deleted and then stored again.
void PvSteelData::SetBody(PvBody* body) {
    if (body == body_) return;
    MarkFiledChange();
    delete body_;
    body_ = body;
    if (body_ != nullptr) body_->SetOwner(this);
}
