#pragma once
// A body that holds a solid: built lazily from its owner's data, cached until a change
// is marked, drawn by regeneration type, filed with the owner.
//
// Every geometric query builds first when a change is pending or no solid is cached,
// so no answer ever comes from a stale or missing solid. A solid asked for in another
// mode shares the cached one's shape when that is up to date (the modes differ only in
// the solid's class), else is built aside; it is kept until the next change and leaves
// the cache and the change words alone. Solids handed out share the cached one's kernel
// shape.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "PvEntities/Body.h"
#include "acge/matrix3d.h"
#include "acge/point3d.h"

class AcDbCurve;

class CGeCut;
using CutList = std::vector<const CGeCut*>;

namespace pventities {
// The kernel work of a solid that is not a body's own (a skin, a node's parts united),
// its inputs read beforehand on the calling thread: like a body's build job it touches
// no drawing, class registry or other shared state of the host, so that it may run on a
// worker thread. It gives the new solid (null for none) and leaves the status of a
// union that failed in `status`.
using SolidJob = std::function<AcDb3dSolid*(int& status)>;
// Runs the job where it is called: its solid, and a failed union's status in `status`
// when given. Null for an empty job.
PVENTITIES_EXPORT AcDb3dSolid* RunSolidJob(const SolidJob& job, int* status);
}  // namespace pventities

class PVENTITIES_EXPORT PvSolidBody : public PvBody {
public:
    explicit PvSolidBody(PvSteelData* owner);
    ~PvSolidBody() override;

    PvSolidBody* AsSolidBody() override { return this; }
    using PvBody::AsSolidBody;

    // The mode of a solid (by its class, the top of PvSolids/SolidFactory.h); none for no
    // solid.
    static std::optional<SolidFactory::Mode> ClassifyMode(const AcDb3dSolid* solid);

    // The ends of a bar along a curve that its cuts trim: index for index with the cuts,
    // the end each trims (0 the start, 1 the end, -1 none known: it cuts the whole solid),
    // the curve the bar is swept along (not owned), the matrix that takes the solid as it
    // is cut to that curve, and how far the section reaches from the curve there.
    struct CurveEnds {
        std::vector<int> ends;
        const AcDbCurve* path = nullptr;
        AcGeMatrix3d toPath;
        double reach = 0.0;
    };
    // Removes the negative side of every one-plane cut and the common negative side of
    // the planes of every other cut. With `curveEnds`, a cut that trims an end takes
    // only the pieces of that side which are that end of the bar: those that begin
    // within the section's reach of the end, measured along the path. A curve may come
    // back behind the cut's plane elsewhere, even beside the end (a nearly closed
    // ring), and keeps its steel there.
    static bool ApplyCutList(AcDb3dSolid*& solid, const CutList& cuts, SolidFactory::Mode mode,
                             const CurveEnds* curveEnds = nullptr);

    // The cached solid after any pending build; null when the data give none.
    const AcDb3dSolid* CachedSolid() const;
    // The solid mode; reports a cached solid of another mode.

    // Builds the whole solid of the owner's data in the mode into out (a new solid or
    // null). Touches neither the cache nor the change words.
    virtual bool BuildSolid(SolidFactory::Mode mode, AcDb3dSolid*& out) const = 0;
    // The kernel work of a build in the mode, its inputs read now: a job that touches no
    // drawing, class registry or other shared state of the host, so that it may run on
    // a worker thread. Empty when the body reads its inputs while it builds; such a body
    // is built on the calling thread.
    using BuildJob = std::function<AcDb3dSolid*()>;
    virtual BuildJob PrepareBuild(SolidFactory::Mode /*mode*/) const { return {}; }
    // Whether the solid of the mode waits for a build: the cache (a change pending or
    // no solid) or, in another mode, the solid kept beside it (stale or never built).
    bool NeedsBuild(SolidFactory::Mode mode) const;
    // Makes the solid of another mode wait for no build by sharing the cached solid's
    // shape (the modes differ only in the solid's class: a build would make the same
    // shape), when the cache is up to date; false otherwise, or for the body's own mode.
    bool ShareAsideSolid(SolidFactory::Mode mode) const;
    // Takes a solid built by PrepareBuild(mode)'s job (null for none) as the solid of
    // the mode as of the latest change.
    void AdoptBuilt(SolidFactory::Mode mode, AcDb3dSolid* solid);
    // Hands over the solid kept for the mode when it waits for a build (null when none
    // is kept or it is up to date), keeping none meanwhile: a build of many bodies
    // drops the old solids on its worker threads rather than one by one on the
    // calling thread. The body still waits for its build.
    std::unique_ptr<AcDb3dSolid> TakeStaleSolid(SolidFactory::Mode mode);

    // How many solids the bodies of this module have built for their caches, for the
    // solids they hand out and for the parts they hold (a bolt's), since it loaded.
    static unsigned long long SolidsBuilt();

    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;
    AcDb3dSolid* GetSolid(const SolidFactory::Mode* mode) const override;
    void DestroySolid() override;
    void RebuildSolid() override;
    // Drops the solid and has it built again from the owner's data at first need, as a
    // change would, without a change for the owner's nodes to follow.
    void BuildAgainAtFirstNeed();
    // Whether the body was last read from a record of an older program, whose solids and
    // figures were made otherwise where its measures have changed since (a record older
    // than the kept figures' measures took none of them); its owner knows whether its
    // solid still stands, and builds it again with its figures where it does not.
    bool ReadFromOlderRecord() const { return olderRecord_; }
    // Drops the solids and keeps the figures measured on them: a body that was built
    // only to be measured need not hold its solids. They are built again at first need.
    void ReleaseSolids() const;
    using SolidList = std::vector<std::unique_ptr<AcDb3dSolid>>;
    // The same, the solids handed over into `into` rather than dropped: a run that
    // releases thousands of bodies drops their shapes on worker threads (a shape shared
    // with a solid kept elsewhere only loses a count, which the kernel keeps atomically).
    virtual void ReleaseSolidsInto(SolidList& into) const;
    // Whether every figure a calculation measures on the body (its height extent, box,
    // surface, a bar's length) comes from its owner's data (by default: when ExactBox
    // tells the box): such a body need not be built to be measured.
    virtual bool FiguresFromData() const {
        PlacedBox box;
        return ExactBox(box);
    }
    // Whether the body holds its solid as of the latest change.
    virtual bool HoldsSolids() const { return !NeedsBuild(GetSolidMode()); }
    // Whether figures measured on the body as it now is are kept (see KeptHeightExtent).
    bool HasCurrentFigures() const;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    bool GetSolidVertices(AcGePoint3dArray& vertices) const override;
    bool GetHeightExtent(double& low, double& high) const override;
    bool GetAxisPos(CString& text) const override;
    bool IsInterSolid(const AcDb3dSolid* solid) const override;
    Acad::ErrorStatus CheckInterference(const AcDb3dSolid* solid, bool& interferes) const override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode mode, Adesk::IntPtr marker, const AcGePoint3d& pick,
                                     const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& points,
                                     AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus highlight() const;
    Acad::ErrorStatus unhighlight() const;
    // The surface area of the solid in the mode, measured once for each change.
    bool KeptSolidArea(SolidFactory::Mode mode, double& area) const;
    // Numbers a caller works out from the body's solids (the measures of a side's face,
    // say), kept under the caller's key like the extents: `measure` gives them, and
    // whether it found them, once for each change and mode; they are filed with them.
    bool KeptNumbers(int key, std::vector<double>& numbers,
                     const std::function<bool(std::vector<double>&)>& measure) const;

    // UInt16 2; Int8 1, Int8 mode and the solid's data, or Int8 0 for a body whose
    // solid was never built (a complete record: the solid is built at first need); then
    // the figures kept of the filed solid (see WriteKeptFigures). Version 1 records have
    // no figures: they are measured at first need.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // The body's own mark or its solid's shape's, the later.
    Adesk::UInt64 FiledChangeMark() const override;

protected:
    // A box of the three sizes centred on the frame's origin (x, y, z along its axes).
    struct PlacedBox {
        AcGeMatrix3d frame;
        double x = 0, y = 0, z = 0;
    };
    // The box the body's solid is exactly, read from its owner's data alone, when it is
    // one (an uncut plate, a node's cube); false otherwise. The height extent, the box and
    // the surface area are then worked out from it without building the solid: the first
    // calculation of a model asks them of every node's parts.
    virtual bool ExactBox(PlacedBox& /*box*/) const { return false; }
    // The height extent of the solid's vertices read from the owner's data, when it can
    // be (by default that of the exact box); false otherwise, and the solid answers.
    virtual bool ExactHeightExtent(double& low, double& high) const;
    // The box of the solid read from the owner's data, when it can be (by default the
    // corners of the exact box); false otherwise, and the solid answers.
    virtual bool ExactExtents(AcDbExtents& box) const;
    // The height extent and the box of what the body holds, as `measure` works them out
    // from its solids, kept until the next change, mode or replaced solid: a node's floor,
    // position and heights ask for its parts' extents again and again, and each answer
    // reads every vertex.
    bool KeptHeightExtent(double& low, double& high, const std::function<bool(double&, double&)>& measure) const;
    Acad::ErrorStatus KeptGeomExtents(AcDbExtents& extents,
                                      const std::function<Acad::ErrorStatus(AcDbExtents&)>& measure) const;
    // Keeps the other of the two when `measure` of one found both from the same data (a
    // bolt's height extent and box come from one reach): the node asks for both, one
    // after the other, in a calculation. A figure already kept stays.
    void KeepHeightExtentFound(double low, double high) const;
    void KeepGeomExtentsFound(const AcDbExtents& box) const;
    // The same for a length measured on the solid of a mode.
    bool KeptLength(SolidFactory::Mode mode, double& length, const std::function<bool(double&)>& measure) const;
    // A matrix worked out from the owner's data (a bar's section placed on its path), kept
    // like the extents and dropped with them: a calculation reads a bar's centre line for
    // its floor, position and rows in every run. It is kept with `from`, a catalogue value
    // it was worked out of (an edit of the catalogue marks no body changed); another value
    // works it out again. Not filed: a drawing opened again works it out once.
    bool KeptMatrix(const AcGeVector3d& from, AcGeMatrix3d& matrix,
                    const std::function<bool(AcGeMatrix3d&)>& measure) const;
    // Whether records of other objects that the owner's solid is built with hold anything
    // that bears on it (a bar's nodes' cuts), as `work` finds it, kept like the extents and
    // dropped with them (not filed), and kept with `drawingState`, the drawing's change
    // serial when it was found: such a record may change without a mark on this body (a
    // node written, or read back on undo), but never without a change of the drawing. A
    // later calculation of an unchanged drawing asks it of every bar, and each answer
    // worked out opens every node on the bar.
    bool KeptRecordsBear(Adesk::UInt64 drawingState, const std::function<bool()>& work) const;
    // Vertices of the solid worked out from the owner's data alone (a cut bar's ends), with
    // a flag the working out gives beside them, kept like the extents and dropped with
    // them (not filed): the height extent, the box and the length of a first calculation
    // each ask for them, and each is kept on its own. Null when `measure` finds none.
    const AcGePoint3dArray* KeptDataVertices(bool& flag,
                                             const std::function<bool(AcGePoint3dArray&, bool&)>& measure) const;
    // Forgets the kept extents: the body's solids were replaced other than by a build.
    void ForgetExtents() const {
        extents_ = KeptExtents{};
        MarkFiledChange();
    }

    // The figures measured on the filed solid and kept with it (the height extent, the
    // box, the lengths and surfaces of the modes): UInt8 a bit for each that follows,
    // then each with whether it was found; then Int32 the count of kept number sets and
    // each as Int32 key, Int8 found, Int32 count and the numbers. None unless they were
    // measured on the body as it now is (no change marked since), with or without its
    // solids: a solid is built from the owner's data alone, so figures of the same data
    // are those of the solid built again. A drawing opened again answers them without
    // reading or building its solids; the next change drops them, as it drops the solids.
    void WriteKeptFigures(AcDbDwgFiler* filer) const;
    // Reads them, taken as the figures of the body as it now is, into the kept figures the
    // caller has just forgotten (ForgetExtents); a failed read leaves them forgotten.
    Acad::ErrorStatus ReadKeptFigures(AcDbDwgFiler* filer);
    // Int8 1, Int8 mode and the solid's data; Int8 0 for none.
    static Acad::ErrorStatus WriteSolidRecord(AcDbDwgFiler* filer, const AcDb3dSolid* solid);
    // A new solid (null for a record of none) and its mode; the filer's status. A filed
    // mode other than 0 to 2 refuses the record as damaged.
    static Acad::ErrorStatus ReadSolidRecord(AcDbDwgFiler* filer, AcDb3dSolid*& solid, SolidFactory::Mode& mode);

private:
    // A solid of a mode other than the body's own, and the change count it was built at.
    struct AsideSolid {
        std::unique_ptr<AcDb3dSolid> solid;
        unsigned long long changeCount = 0;
        bool built = false;
    };
    static constexpr int kModes = static_cast<int>(std::size(SolidFactory::kAllModes));

    // Builds into the cache when a change is pending or no solid is cached.
    void EnsureSolid() const;
    // BuildSolid, counted; the new solid or null.
    AcDb3dSolid* Build(SolidFactory::Mode mode) const;
    // The solid of another mode as of the latest change, built when it is not.
    const AcDb3dSolid* AsideSolidOf(SolidFactory::Mode mode) const;
    void DropAsideSolids() const;

    // A figure measured on the solid of one mode: measured at all, found, its value.
    struct KeptFigure {
        bool known = false, found = false;
        double value = 0;
    };
    // The figure of the mode kept in `figures`, measured first when it is not.
    static bool KeptFigureOf(std::array<KeptFigure, kModes>& figures, SolidFactory::Mode mode, double& value,
                             const std::function<bool(double&)>& measure);
    // The extents measured at one change count and mode.
    struct KeptExtents {
        unsigned long long changeCount = 0;
        std::optional<SolidFactory::Mode> mode;
        bool heightKnown = false, heightFound = false;
        double low = 0, high = 0;
        bool boxKnown = false;
        Acad::ErrorStatus boxStatus = Acad::eOk;
        AcDbExtents box;
        std::array<KeptFigure, kModes> length{}, area{};
        // KeptNumbers' sets by key: found, and the numbers.
        std::map<int, std::pair<bool, std::vector<double>>> numbers;
        bool verticesKnown = false, verticesFound = false, verticesFlag = false;
        AcGePoint3dArray vertices;
        bool recordsKnown = false, recordsBear = false;
        Adesk::UInt64 recordsState = 0;
        bool matrixKnown = false, matrixFound = false;
        AcGeVector3d matrixFrom;
        AcGeMatrix3d matrix;
    };
    // The kept extents, emptied first when they were measured at another change or mode.
    KeptExtents& CurrentExtents() const;

    mutable AcDb3dSolid* solid_ = nullptr;
    mutable std::array<AsideSolid, kModes> aside_;
    mutable KeptExtents extents_;
    bool olderRecord_ = false;
};

// The body of a connection node (and of a work plane, whose solid stays empty): a cube
// of 40 on the node point.
class PVENTITIES_EXPORT PvNodeBody : public PvSolidBody {
public:
    using PvSolidBody::PvSolidBody;
    bool BuildSolid(SolidFactory::Mode mode, AcDb3dSolid*& out) const override;

protected:
    bool ExactBox(PlacedBox& box) const override;
};
