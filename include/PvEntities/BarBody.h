#pragma once
// The bodies of profiled bars: the section's outlines swept along the placement's
// path, the path lengthened to the end cuts, then the cuts applied. Side planes,
// side strips, the coating skin and the measured areas and length come with them.

#include <functional>
#include <memory>
#include <vector>

#include "PvEntities/SolidBody.h"
#include "acge/ge_arrays.h"
#include "acge/matrix3d.h"
#include "acge/plane.h"
#include "acge/point2d.h"
#include "acrx/ac_array.h"

class AcDbCurve;
class AcDbLine;
class AcDbPolyline;
class AcDbRegion;
class CCutHolder;
class CGeCut;
class CMemberLocalize;
class ObjProfilePos;
class PvProfiledBar;
class PvSteelSec;
namespace pventities {
struct StripEdge;
struct SweepJob;
}  // namespace pventities

// Where a bar stands at one point of its path: the rigid motion that carries its section
// placed at the path's start (the profile matrix, its side planes, its centre line) to
// where the sweep places it at that point, how far along the path the point lies and how
// long the path is. Along a line the motion is none: the section stands alike all along.
struct PathStation {
    AcGeMatrix3d motion;
    double along = 0.0;
    double length = 0.0;
};

class PVENTITIES_EXPORT PvBarBody : public PvSolidBody {
public:
    using PvSolidBody::PvSolidBody;

    const PvBarBody* AsBarBody() const override { return this; }

    // Every cut that bears on the bar: its node records' member cuts (nodes in order),
    // its link-bar record's cuts, then its own. The cuts stay their holders'.
    bool GetCuts(CutList& cuts) const;
    // The same with the end of the bar each cut trims, index for index: 0 its start, 1 its
    // end, as the record of the node holding the bar says; -1 for a cut of no end (the
    // bar's own, a link bar's, a node holding the bar along its side).
    bool GetCutsByEnd(CutList& cuts, std::vector<int>& ends) const;
    // Whether the bar has a body and GetCuts would list no cut: found without listing
    // them, and the first cut found ends the search (a later run asks it of every bar).
    // What the nodes' records say is kept with the body while neither it nor the drawing
    // changes (a node's record changes only with the drawing); a node being built, or a
    // bar outside a drawing, is asked each time.
    bool NoCutReaches() const;
    // The one-plane cuts split by the bar's direction: planes facing against it end
    // the bar, the others start it. False when neither list gets a plane.
    bool SplitEndCuts(std::vector<AcGePlane>& startCuts, std::vector<AcGePlane>& endCuts) const;
    // The same of the cuts GetCuts listed already (each opens the bar's nodes).
    bool SplitEndCuts(const CutList& cuts, std::vector<AcGePlane>& startCuts, std::vector<AcGePlane>& endCuts) const;
    // Removes the negative side of every one-plane cut and the common negative side
    // of the planes of every other cut.
    bool ApplyCuts(AcDb3dSolid*& solid, SolidFactory::Mode mode) const;
    // The extent of the solid along the bar's axis; 0 and false without vertices. A bar
    // swept along an arc or a polyline is measured along the curve it was swept on.
    bool SolidLength(const AcDb3dSolid* solid, double& length) const;
    // The height extent of a bar swept along an arc or a polyline is its solid's box's;
    // other bars' that of their solid's vertices (PvSolidBody).
    bool GetHeightExtent(double& low, double& high) const override;
    // The same of the vertices (VerticesFromData's: the solid's length, to rounding).
    bool LengthOfVertices(const AcGePoint3dArray& vertices, double& length) const;
    // Where the bar stands at the point of its path nearest `point` (world): along an arc
    // or a polyline the section turns with the path's tangent about the normal of the
    // path's plane. False without a path.
    bool StationNear(const AcGePoint3d& point, PathStation& station) const;
    // The curve the section's centroid follows in the world when the section is swept
    // along the placement's arc or polyline: the path offset to it, concentric with an
    // arc; false for a line, or without a path or an outline.
    bool SweptCurveInWorld(std::unique_ptr<AcDbCurve>& curve) const;
    // The same of a point of the section (the catalogue's coordinates).
    bool CurveOfSectionPoint(const AcGePoint3d& point, std::unique_ptr<AcDbCurve>& curve) const;
    // The line the steel is set along in the world: the curve its section's insertion
    // point follows, which is the drawn path carried by the placement's offsets, turn and
    // mirrors (the drawn path itself without offsets), along a line, an arc or a
    // polyline. False without a path.
    bool InsertionCurveInWorld(std::unique_ptr<AcDbCurve>& curve) const;
    // A welded section's plate at the side on a bar along an arc or a polyline, measured
    // along the curve the plate's middle follows: its length (the span of the side's
    // swept strip along that curve, cuts included) and its width (the side's face).
    // False on a line (its plate is measured on the side's face), or when it cannot be had.
    bool CurvedSidePlate(const PvSteelSec* sec, int side, double thickness, SolidFactory::Mode mode, double& length,
                         double& width) const;
    // SolidLength of the body's solid in the mode, measured once for each change. With
    // `fromData`, the length of VerticesFromData's vertices where the body tells them and
    // `fromData` accepts it (it may differ from the solid's in the last bits: a caller
    // that books it rounded accepts a value that rounds as the solid's would).
    bool KeptSolidLength(SolidFactory::Mode mode, double& length,
                         const std::function<bool(double)>& fromData = {}) const;
    // The vertices of the body's solid read from its owner's data alone, every one of
    // them to rounding, when the body can tell them (not by default); the solid
    // answers otherwise.
    virtual bool VerticesFromData(AcGePoint3dArray& /*vertices*/) const { return false; }
    // The length of a straight bar no cut reaches: its path's ends placed in the world,
    // which is what SolidLength measures on its solid. False for other bars (a path of
    // arcs, a cut, a section without an outline), whose length only the solid gives.
    bool UncutStraightLength(double& length) const;

    // Regions in section coordinates swept along the path: the first one makes the
    // solid, the others are taken out of it; then placed in the world and cut.
    // The regions stay the caller's.
    bool SweepRegions(const std::vector<const AcDbRegion*>& regions, SolidFactory::Mode mode, bool withCuts,
                      AcDb3dSolid*& out) const;
    // What SweepRegions reads from the bar and its drawing, gathered into a job that
    // sweeps on any thread; false when the bar has no path.
    bool PrepareSweep(const std::vector<const AcDbRegion*>& regions, SolidFactory::Mode mode, bool withCuts,
                      pventities::SweepJob& job) const;

    virtual bool GetProfiledLine(int vertex, AcDbLine& line) const = 0;
    virtual bool GetProfileArea(double& area, bool withCuts) const = 0;
    // A new centre line of the section along the bar; null when there is none.
    virtual AcDbCurve* GetSecMidCurve() const;
    // The same written into the caller's line (ends and normal), nothing allocated: a
    // calculation reads it for every member. False, the line untouched, when there is none.
    bool SecMidLine(AcDbLine& line) const;
    // The curve's length to the bit as CalMethod::getLengthOfCurve gives it (0 for none);
    // a line's from its ends, without building the line's path four times over.
    static double CurveLength(const AcDbCurve* curve);
    // A skin 0.02 thick at the outer faces of the section grown by offset; null for a
    // body that has none. Prepared (inputs read here) and run where it is called.
    AcDb3dSolid* GetOffsetSolid(double offset, SolidFactory::Mode mode, int* status) const;
    // The coating skin's kernel work, its inputs read now (see pventities::SolidJob);
    // empty when the body has no skin or its inputs fail.
    virtual pventities::SolidJob PrepareOffsetSkin(double /*offset*/, SolidFactory::Mode /*mode*/) const { return {}; }
    virtual bool SidePlaneInSection(const PvSteelSec* sec, int side, AcGePlane& plane) const;
    virtual bool SideRegionInSection(const PvSteelSec* sec, int side, AcDbRegion*& region,
                                     SolidFactory::Mode mode) const;
    bool GetPlaneOfSecSide(const PvSteelSec* sec, int side, AcGePlane& plane) const;
    virtual bool GetSolidOfSecSide(const PvSteelSec* sec, int side, AcDb3dSolid*& solid,
                                   const SolidFactory::Mode* mode) const;
    // The solids of sides 1 to sides united: the skin of face strips. A union that
    // fails leaves its status in status, when given.
    // Its kernel work, inputs read now: here each side's solid is made now and the union
    // is left to the job.
    virtual pventities::SolidJob PrepareFaceSkin(const PvSteelSec* sec, int sides, SolidFactory::Mode mode) const;
    bool GetRegionOfSecSide(const PvSteelSec* sec, int side, AcDbRegion*& region, const SolidFactory::Mode* mode) const;

    // Whether the solid is the section swept along the whole path, arcs included (a
    // tapered bar's pieces run straight whatever the path).
    virtual bool SweptAlongPath() const { return false; }

protected:
    // The length along SweptCurveInWorld that the vertices span: each vertex taken at the
    // point of the curve nearest it, from the first such point to the last.
    bool LengthAlongSweptCurve(const AcGePoint3dArray& vertices, double& length) const;
    // The point where the line through point along direction meets the plane.
    static bool ProjectAlong(const AcGePoint3d& point, const AcGeVector3d& direction, const AcGePlane& plane,
                             AcGePoint3d& out);
    // Of the polygon's vertices on the kept side of some plane, the one whose projection
    // along projDir onto that plane lies farthest; out is the plane through that
    // projection square to the bar.
    static bool FarthestCutPlane(const AcGeVector3d& barDir, const AcGeVector3d& projDir,
                                 const std::vector<AcGePlane>& planes, const AcGePoint3dArray& polygon, AcGePlane& out);
    const PvProfiledBar* Bar() const;
    const ObjProfilePos* Placement() const;
    // Hands `visit` each record holding cuts that bear on the bar, in GetCuts' order
    // (its nodes' member records, the record of a node being built, a link bar's record;
    // some may be null) until it returns false. False without a bar.
    // The end a node's record holds the bar by comes with it (-1 for the others).
    bool VisitCutHolders(const std::function<bool(const CCutHolder*, int)>& visit) const;
    // The first part of it: the member records of the bar's nodes (none of the node being
    // built). False when `visit` stopped it.
    static bool VisitNodeRecords(const PvProfiledBar& bar, const std::function<bool(const CMemberLocalize*)>& visit);
    // Whether one of those records holds a cut.
    static bool NodeRecordsCut(const PvProfiledBar& bar);
    // The section's first closed outline (the catalogue's), null without.
    const AcDbPolyline* FirstOutline() const;
    // Whether the section has an outline, kept with the body's figures: the catalogue
    // draws an outline anew for each question, which cost more than the rest of a length.
    bool HasOutline() const;
    // Moves the clone of the path line to the farthest end cuts. 0 nothing moved, 1
    // the start, 2 the end, 3 both.
    int ExtendPathToCuts(AcDbCurve* path, const std::vector<AcGePlane>& startCuts,
                         const std::vector<AcGePlane>& endCuts) const;
    void ToWorld(AcDb3dSolid* solid) const;
    // The outline grown by offset, with as many vertices; null, with the failure's
    // message or "变截面涂层厚度过大", when the offset fails or changes the vertex count.
    static AcDbPolyline* GrownOutline(const AcDbPolyline* outline, double offset, const char* failure);
    // The length of the placement's path.
    double PathLength() const;
    // The skin of strips of width 0.02 on the left of the sides (section coordinates),
    // swept along the path and cut, united. Straight sides are united in their plane
    // first (once per section: see strip_union_cache.h) and swept once, which makes the
    // same solid as sweeping each and uniting the solids, at the cost of about one sweep;
    // strips the plane union refuses, and the strips of a section with a curved side
    // (an arc's strip is the ring sector inside it), are swept one by one and united.
    // Prepared: the plane union and the sweeps' inputs now, the sweeps and the union in
    // the job.
    pventities::SolidJob PrepareSidesSkin(const std::vector<std::unique_ptr<AcDbCurve>>& sides,
                                          SolidFactory::Mode mode) const;
    // The sides of the outline (the section's own without one), those the section gives.
    static std::vector<std::unique_ptr<AcDbCurve>> SideCurves(const PvSteelSec* sec, int sides,
                                                              AcDbPolyline* outline = nullptr);
};

// A bar whose section is the same all along.
class PVENTITIES_EXPORT PvUniformBarBody : public PvBarBody {
public:
    using PvBarBody::PvBarBody;

    bool BuildSolid(SolidFactory::Mode mode, AcDb3dSolid*& out) const override;
    BuildJob PrepareBuild(SolidFactory::Mode mode) const override;
    bool GetProfiledLine(int vertex, AcDbLine& line) const override;
    bool GetProfileArea(double& area, bool withCuts) const override;
    // A skin 0.02 thick at the outer faces of the section grown by offset.
    pventities::SolidJob PrepareOffsetSkin(double offset, SolidFactory::Mode mode) const override;
    bool SweptAlongPath() const override { return true; }
    // The side strips share the bar's one sweep: a swept skin.
    pventities::SolidJob PrepareFaceSkin(const PvSteelSec* sec, int sides, SolidFactory::Mode mode) const override;

    // A straight bar is its outlines swept along its path and cut: the solid's vertices
    // are the outlines' vertices placed at both ends, or where their lines along the
    // path cross the plane that cuts that end. Told when each end has at most one
    // plane, every cut is of one plane, and each plane crosses the whole section inside
    // the sweep, the start's before the end's (the whole section's box is checked, so
    // an arc that bulges out is covered too); false otherwise.
    bool VerticesFromData(AcGePoint3dArray& vertices) const override;
    // A straight bar whose vertices its data tell (see VerticesFromData) and whose box
    // they tell too (see ExactExtents): its height extent, box and length need no solid.
    bool FiguresFromData() const override;

protected:
    // The extent of VerticesFromData's vertices.
    bool ExactHeightExtent(double& low, double& high) const override;
    // Its box is the outlines' box (arcs included) at both ends: a column's grid cell
    // asks it of every column of a first calculation. A section without arcs gives the
    // box of VerticesFromData's vertices, cut at its ends or not (the same box uncut).
    bool ExactExtents(AcDbExtents& box) const override;

private:
    // A section outline as the sweep places it: toWorld takes its points (section
    // coordinates) to the path's start in the world, along from there to the end.
    struct PlacedOutline {
        const AcDbPolyline* outline = nullptr;
        AcGeMatrix3d toWorld;
        AcGeVector3d along;
    };
    // Visits each outline of the section of a straight bar no cut reaches (with `cut`,
    // of any straight bar: the outlines are placed as before any cut); false for
    // another bar, a path of no length or a section without outlines.
    bool PlacedOutlines(const std::function<void(const PlacedOutline&)>& visit, bool cut = false) const;
    // VerticesFromData's vertices, and whether the section's outlines are all of
    // straight edges: worked out once for each change (see KeptDataVertices). Null
    // when the data do not tell them.
    const AcGePoint3dArray* EndCutVertices(bool& straight) const;
    // The same worked out anew.
    bool WorkOutEndCutVertices(AcGePoint3dArray& vertices, bool& straight) const;
    // The box of a bar cut at its ends whose section has no arc; false otherwise.
    bool EndCutBox(AcDbExtents& box) const;
};

// A bar of a tapered welded H section (heights H1 at the start, H2 at the end): a web
// plate between the flanges' inner faces and the two flanges swept along its edges.
// Sides are numbered by the edges of the section's single outline: 1, 2, 10 to 12 on
// the bottom flange, 3 and 9 the web's faces, 4 to 8 on the top flange.
class PVENTITIES_EXPORT PvTaperedBarBody : public PvBarBody {
public:
    using PvBarBody::PvBarBody;

    // The web's outline for a coating c: x along the bar from its start, y up from the
    // bottom flange's inner face. Kind 1 keeps the top level, kind 2 slopes both edges
    // alike; other kinds give an empty outline. False (with its message) when the
    // coating does not fit between the flanges, or a size is missing.
    bool WebOutline(const PvSteelSec* sec, int kind, AcDbPolyline& outline, double c) const;
    // What the end cuts make of the web outline: 0 nothing, 1 start moved, 2 end moved,
    // 3 both, 4 the cuts would turn the web over.
    int FitWebToCuts(const PvSteelSec* sec, int kind, const std::vector<AcGePlane>& startCuts,
                     const std::vector<AcGePlane>& endCuts, AcDbPolyline& web) const;
    // Puts a web outline into section coordinates: the plane x = Tw/2, its x along the bar.
    bool PlaceWebOutline(const PvSteelSec* sec, AcDbPolyline& outline) const;

    // A web that the cuts would turn over is refused: "can't extrude solid" and no solid.
    bool BuildSolid(SolidFactory::Mode mode, AcDb3dSolid*& out) const override;
    // From the outline's vertex along the bottom flange's slope (vertices 0 to 2 and 9
    // to 11) or the top flange's (3 to 8, and -1 from the section origin).
    bool GetProfiledLine(int vertex, AcDbLine& line) const override;
    // Tapered sections have no profile area.
    bool GetProfileArea(double& area, bool) const override {
        area = 0;
        return false;
    }
    // The plane of a side; the flanges' horizontal faces follow their slope.
    bool SidePlaneInSection(const PvSteelSec* sec, int side, AcGePlane& plane) const override;
    // A flange side's strip swept along its web edge, or a plate 0.02 thick centred on
    // a web face; false for a side outside 1 to 12.
    bool GetSolidOfSecSide(const PvSteelSec* sec, int side, AcDb3dSolid*& solid,
                           const SolidFactory::Mode* mode) const override;
    // A skin 0.02 thick at the outer faces of the section grown by the coating.
    pventities::SolidJob PrepareOffsetSkin(double offset, SolidFactory::Mode mode) const override;
    // The web plate and the flanges, swept and united where the job runs.
    BuildJob PrepareBuild(SolidFactory::Mode mode) const override;
    // What the quantity run measures of a web face (side 3 or 9), worked out from the web's
    // outline on a bar no cut reaches: the face's plate (GetSolidOfSecSide) is that outline
    // thickened 0.02 across the face and placed as the bar is, so its vertices are the
    // outline's corners on both faces of the plate, and the side's plane through its
    // middle cuts the outline itself (its area and its rim) out of it. False for another
    // side, a bar with a cut, or a web that cannot be made.
    struct WebFace {
        double outlineArea = 0;
        double outlineRim = 0;
        AcGePoint3dArray vertices;  // in the world
    };
    bool UncutWebFace(const PvSteelSec* sec, int side, WebFace& face) const;
    // The face a flange side's plate (GetSolidOfSecSide) has in the side's plane, worked
    // out from data: the side's edge swept along its web edge as the strip is, placed as
    // the bar is and cut by each one-plane cut (the side the cut keeps), in the world, in
    // order round it. False for a web side, a curved edge, a cut of several planes, or a
    // face cut away or with an edge under 2 (its outline would be found otherwise).
    bool FlangeSideFace(const PvSteelSec* sec, int side, AcGePoint3dArray& face) const;
    // A straight bar no cut reaches whose web can be made: its height extent, length, web
    // face and flange faces, what a calculation measures of a tapered beam, come from its
    // data (its box does not: a caller that asks it, a column's grid cell, builds it).
    bool FiguresFromData() const override;

protected:
    // On a bar no cut reaches, the height extent of the web plate's corners and of the
    // flanges' outlines at both ends of their web edges: the sweeps carry the outlines as
    // they lie, and the union's highest and lowest points are some piece's vertices.
    bool ExactHeightExtent(double& low, double& high) const override;
    // The web outline as the end cuts leave it, the same before they moved its corners,
    // and the matrix that puts outline points into section coordinates.
    struct Web {
        AcGePoint2d corner[4];
        AcGePoint2d unmoved[4];
        AcGeMatrix3d place;
    };
    enum class SidePart { kNone, kBottomFlange, kWeb, kTopFlange };
    static SidePart PartOfSide(int side);

    // The bar's section and its tapered kind (1 or 2); null when the bar has none.
    const PvSteelSec* TaperedSection(int& kind) const;
    // The web for coating c fitted to the end cuts (a web with cuts is fitted for coating
    // 0). False with its message when the coating does not fit or the cuts turn it over
    // (the latter without, when quiet).
    bool FittedWeb(const PvSteelSec* sec, int kind, double c, Web& web, bool quiet = false) const;
    // A copy of a region at the section's start moved with its web edge's start corner
    // and swept along the bottom (W0 to W3) or top (W1 to W2) edge; null when it fails.
    static AcDb3dSolid* SweepAlongWebEdge(const AcDbRegion* region, const Web& web, bool top, SolidFactory::Mode mode);
    // Its two steps: the copy of the region moved to its edge's start (read where the
    // region lives), then the sweep of that copy (on any thread).
    static std::unique_ptr<AcDbRegion> MovedToWebEdge(const AcDbRegion* region, const Web& web, bool top);
    // The move that puts a region of the section where its web edge begins.
    static AcGeMatrix3d WebEdgeShift(const Web& web, bool top);
    static AcDb3dSolid* SweptAlongWebEdge(const AcDbRegion* moved, const Web& web, bool top, SolidFactory::Mode mode);
    // A plate 0.02 thick of the web outline whose middle lies at x = middle.
    static AcDb3dSolid* WebFacePlate(const Web& web, double middle, SolidFactory::Mode mode);
    // Section coordinates to the world, then the cuts.
    void Finish(AcDb3dSolid*& solid, SolidFactory::Mode mode) const;
    // The same, read now and done where the function is called (on any thread).
    std::function<void(AcDb3dSolid*&)> PrepareFinish(SolidFactory::Mode mode) const;
};
