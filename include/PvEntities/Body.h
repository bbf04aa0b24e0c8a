#pragma once
// The body of a steel entity: it builds, caches, draws and files the entity's solid.
// This base keeps the solid mode and the two change words and answers every query as
// a body without a solid; the concrete bodies override what they build.

#include "PvEntities_export.h"
#include "PvSolids/SolidFactory.h"
#include "acdb/entity.h"
#include "acge/ge_arrays.h"
#include "mfc/cstring.h"

class AcDb3dSolid;
class AcDbDwgFiler;
class AcGiWorldDraw;
class PvSteelData;
class PvSolidBody;
class PvBarBody;

class PVENTITIES_EXPORT PvBody {
public:
    // Change bits of the pending and last-change words.
    enum ChangeBit : unsigned {
        kSolidChanged = 1u << 1,  // geometry, placement or section: rebuild the solid
        kInsertChanged = 1u << 2,  // section insertion point or offsets
    };

    explicit PvBody(PvSteelData* owner = nullptr) : owner_(owner) {}
    virtual ~PvBody() = default;
    PvBody(const PvBody&) = delete;
    PvBody& operator=(const PvBody&) = delete;

    // The body as a solid body or a bar's body; null when it is none. Asked of every
    // object of a calculation, where a dynamic_cast across the hierarchy cost as much
    // as the figures it led to.
    virtual PvSolidBody* AsSolidBody() { return nullptr; }
    const PvSolidBody* AsSolidBody() const { return const_cast<PvBody*>(this)->AsSolidBody(); }
    virtual const PvBarBody* AsBarBody() const { return nullptr; }

    void SetOwner(PvSteelData* owner) { owner_ = owner; }
    PvSteelData* GetOwner() const { return owner_; }

    SolidFactory::Mode GetSolidMode() const { return solidMode_; }
    void SetSolidModeValue(SolidFactory::Mode mode) {
        solidMode_ = mode;
        MarkFiledChange();
    }
    unsigned GetPendingFlag() const { return pending_; }
    unsigned GetLastFlag() const { return lastChange_; }
    // Marks both words, and counts a change.
    void MarkChange(unsigned bits) {
        pending_ |= bits;
        lastChange_ |= bits;
        ++changes_;
        shapeChange_ = acdbNextFiledChangeMark();
        MarkFiledChange();
    }
    // The mark (acdbNextFiledChangeMark) of the body's making or of its latest marked
    // change: unlike FiledChangeMark, building, keeping or dropping its solids and
    // figures leaves it.
    Adesk::UInt64 ShapeChangeMark() const { return shapeChange_; }
    // How many changes were marked: a solid built at one count is stale at another.
    unsigned long long GetChangeCount() const { return changes_; }
    void ClearPending() { pending_ = 0; }
    void ClearPending(unsigned bits) { pending_ &= ~bits; }
    void ClearLastFlag() { lastChange_ = 0; }
    // True when every given bit is set.
    bool IsPending(unsigned bits) const { return (pending_ & bits) == bits; }
    bool IsLastChange(unsigned bits) const { return (lastChange_ & bits) == bits; }

    virtual bool GetAxisPos(CString& /*text*/) const { return false; }
    virtual bool GetSolidVertices(AcGePoint3dArray& /*vertices*/) const { return false; }
    virtual bool GetHeightExtent(double& /*low*/, double& /*high*/) const { return false; }
    virtual bool IsInterSolid(const AcDb3dSolid* /*solid*/) const { return false; }
    // The interference test itself: its status, and whether the solids share volume.
    virtual Acad::ErrorStatus CheckInterference(const AcDb3dSolid* /*solid*/, bool& interferes) const {
        interferes = false;
        return Acad::eInvalidInput;
    }
    virtual Acad::ErrorStatus transformBy(const AcGeMatrix3d& /*xform*/) { return Acad::eOk; }
    virtual void DestroySolid() {}
    virtual void RebuildSolid() {}
    // A new solid in the mode (null: the body's own), the caller's; null without one.
    virtual AcDb3dSolid* GetSolid(const SolidFactory::Mode* /*mode*/) const { return nullptr; }
    virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& /*extents*/) const { return Acad::eInvalidInput; }
    virtual Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode /*mode*/, Adesk::IntPtr /*marker*/,
                                             const AcGePoint3d& /*pick*/, const AcGePoint3d& /*last*/,
                                             const AcGeMatrix3d& /*view*/, AcGePoint3dArray& /*points*/,
                                             AcDbIntArray& /*geomIds*/) const {
        return Acad::eInvalidInput;
    }
    virtual Adesk::Boolean worldDraw(AcGiWorldDraw* /*draw*/) { return true; }

    // UInt16 1, Int8 0: a body that holds no solid.
    // The mark (acdbNextFiledChangeMark) of the latest change of what the body files:
    // its change count (which tells whether kept figures are current), its mode, and for
    // a body that holds a solid the solid, its shape and the kept figures. Its owner's
    // saved record is written again only while it held.
    virtual Adesk::UInt64 FiledChangeMark() const { return filedChange_; }
    // The mark of the latest such change of any body: while it stays, no body's change
    // count, mode, solids or kept figures changed (a body that files anew marks it too).
    static Adesk::UInt64 LatestFiledChange();
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
    // Marks a change of what the body files (FiledChangeMark); a kept figure measured
    // under a read open is one.
    void MarkFiledChange() const;

private:
    PvSteelData* owner_;
    SolidFactory::Mode solidMode_ = SolidFactory::kHostSolid;
    unsigned pending_ = 0;
    unsigned lastChange_ = 0;
    unsigned long long changes_ = 0;
    mutable Adesk::UInt64 filedChange_ = acdbNextFiledChangeMark();
    Adesk::UInt64 shapeChange_ = acdbNextFiledChangeMark();
};
