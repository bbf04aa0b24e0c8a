#pragma once
// The bodies of a node's parts: the plate's box, the bolt's four solids (two hexagon
// heads, the washer plate and the shank) and the bolt group's prism repeated at each
// bolt.

#include "PvEntities/SolidBody.h"

class PvSteelPlate;

// A box of the plate's sizes on its centre and directions, with its record's cuts and
// its own.
class PVENTITIES_EXPORT PvPlateBody : public PvSolidBody {
public:
    using PvSolidBody::PvSolidBody;
    bool BuildSolid(SolidFactory::Mode mode, AcDb3dSolid*& out) const override;
    // The box and its cuts made where the job runs, of copies of the sizes and planes.
    BuildJob PrepareBuild(SolidFactory::Mode mode) const override;
    // The cuts of the plate's record in its node, then the plate's own.
    bool GetCuts(CutList& cuts) const;
    // The box's place: on the centre, X along the length, Z along the thickness; false
    // when those directions give none (no box is built then).
    static bool FrameOf(const PvSteelPlate& plate, AcGeMatrix3d& frame);

protected:
    // The plate's box while no cut bears on it.
    bool ExactBox(PlacedBox& box) const override;
};

class PVENTITIES_EXPORT PvBoltBody : public PvSolidBody {
public:
    enum Part { kHeadA = 0, kHeadB, kWasher, kShank, kPartCount };

    using PvSolidBody::PvSolidBody;
    ~PvBoltBody() override;

    // The four solids live in the parts; the single solid stays empty.
    bool BuildSolid(SolidFactory::Mode, AcDb3dSolid*& out) const override {
        out = nullptr;
        return true;
    }
    // The four solids of the bolt in the mode, built anew; false when the owner is no bolt.
    bool BuildParts(SolidFactory::Mode mode, AcDb3dSolid* (&parts)[kPartCount]) const;
    // The washer plate alone, without its turn; the caller deletes it.
    AcDb3dSolid* GetWasherSolid(const SolidFactory::Mode* mode) const;
    // The same made where the job runs, of the sizes and place read now; empty when the
    // owner is no bolt.
    BuildJob PrepareWasherSolid(const SolidFactory::Mode* mode) const;
    // The cached part after any pending build.
    const AcDb3dSolid* GetPart(Part part) const;

    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;
    AcDb3dSolid* GetSolid(const SolidFactory::Mode*) const override { return nullptr; }
    void DestroySolid() override;
    void RebuildSolid() override;
    // The bolt's parts go with its solids.
    void ReleaseSolidsInto(SolidList& into) const override;
    bool HoldsSolids() const override { return parts_[kHeadA] != nullptr && !IsPending(kSolidChanged); }
    bool GetSolidVertices(AcGePoint3dArray& vertices) const override;
    bool GetHeightExtent(double& low, double& high) const override;
    bool GetAxisPos(CString&) const override { return false; }
    Acad::ErrorStatus CheckInterference(const AcDb3dSolid*, bool& interferes) const override {
        interferes = false;
        return Acad::eInvalidInput;
    }
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode mode, Adesk::IntPtr marker, const AcGePoint3d& pick,
                                     const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& points,
                                     AcDbIntArray& geomIds) const override;
    // The parts are filed too: built, dropped or reshaped under read opens, as the
    // single solid is.
    Adesk::UInt64 FiledChangeMark() const override;
    // UInt16 1, Int8 4, then each part as a solid record.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
    void EnsureParts() const;
    void ClearParts() const;

    mutable AcDb3dSolid* parts_[kPartCount] = {};
};

// The first bolt's prism, drawn and measured again at every other bolt's start.
class PVENTITIES_EXPORT PvBoltGroupBody : public PvSolidBody {
public:
    using PvSolidBody::PvSolidBody;
    bool BuildSolid(SolidFactory::Mode mode, AcDb3dSolid*& out) const override;
    // The step from each bolt's start to the next one's.
    AcArray<AcGeVector3d> GetOffsets() const;

    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;
    bool GetSolidVertices(AcGePoint3dArray& vertices) const override;
    bool GetHeightExtent(double& low, double& high) const override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode mode, Adesk::IntPtr marker, const AcGePoint3d& pick,
                                     const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& points,
                                     AcDbIntArray& geomIds) const override;

private:
    // The first bolt's prism: its half width across flats, its height and its place;
    // false for a group of no bolts.
    bool Prism(double& s, double& h, AcGeMatrix3d& place) const;
    // The extents of the prism's corners at every bolt, which are the vertices of its
    // copies (plane faces reach no farther): the group's figures without a solid built.
    bool PrismCorners(AcDbExtents& box) const;
    // Calls visit with the prism placed at every bolt, in order.
    template <typename Visit>
    bool ForEachCopy(Visit visit) const;
};
