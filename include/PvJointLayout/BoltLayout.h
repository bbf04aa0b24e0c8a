#pragma once
// Where the bolts of a bolt group go: rows on a rectangle (plates, link-bar
// faces), rows along the edge of a member face nearest the node, and lines along
// an angle leg. Lengths in drawing units; dh is the hole diameter (bolt diameter
// plus 2).

#include <utility>
#include <vector>

#include "PvJointLayout_export.h"
#include "acge/plane.h"
#include "acge/point3d.h"

struct CBoltAxis {
    AcGePoint3d start;
    AcGePoint3d end;
};

// The size and local origin of a face of a T-section link bar that bolts go on.
struct CTeeFace {
    double length = 0.0;
    double width = 0.0;
    AcGePoint3d origin;
};

// What the father of a bolt plane is in the node being placed.
enum class CBoltFather { kNone, kMember, kValidPlate, kInvalidPlate, kLinkBar };

class PVJOINTLAYOUT_EXPORT CBoltLayout {
public:
    // The two bolt planes a group's bolts run between: the first usable one from
    // the front and the first from the back. A plane is usable when its father is
    // a matched member or a valid plate (such a plane may be taken from both
    // ends), or a link bar not already taken from the front. False when there are
    // not two.
    static bool ChooseBoltPlanes(const std::vector<CBoltFather>& fathers, int& first, int& second);

    // How many bolts each row holds: full rows of `perRow`, the bolts left over
    // shared by the last two rows; fewer bolts than a row holds make one row.
    static std::vector<int> RowSizes(int count, int perRow);

    // `count` bolts in rows on a length x width rectangle centred at the origin
    // (length along x, width along y, z = 0). Rows run along x, or along y when
    // `rowsAlongWidth`. `tooSmall` tells that the rectangle cannot hold them at
    // the usual spacing; they are laid out all the same.
    static std::vector<AcGePoint3d> OnRectangle(double length, double width, double dh, int count, bool rowsAlongWidth,
                                                bool& tooSmall);

    // Bolts along the edge from `edgeStart` to `edgeEnd`, in rows moving away from
    // the node along `intoMember` (a unit vector).
    static std::vector<AcGePoint3d> OnMemberFace(const AcGePoint3d& edgeStart, const AcGePoint3d& edgeEnd,
                                                 const AcGeVector3d& intoMember, double dh, int count);

    // Bolts along an angle leg of width `leg` on a bar `barLength` long, z along
    // the bar; the second line is offset along y (`alongY`) or x.
    static std::vector<AcGePoint3d> OnAngleLeg(double leg, double barLength, double dh, int count, bool alongY);

    // The face of a T section (B, H, Tf, Tw) on side 1, 2, 4 or 6; false for any
    // other side.
    static bool TeeFace(int side, double b, double h, double tf, double tw, double barLength, CTeeFace& face);

    // Each point projected along the first plane's normal onto the first and the
    // second plane: the two ends of one bolt.
    static std::vector<CBoltAxis> Axes(const std::vector<AcGePoint3d>& points, const AcGePlane& first,
                                       const AcGePlane& second);
};
