#pragma once
// Small helpers of the modelling module that outside modules use too: rounding,
// plane levels, arcs and bulges, point order, name-path segments of the attribute
// tree, text tests, the current attribute of the attribute bar, and level texts
// ("3000", "F3+500") turned into levels against the project's floors.

#include "PvHub_export.h"
#include <memory>

#include "acdb/extents.h"
#include "acdb/object_id.h"
#include "acge/ge_arrays.h"
#include "acdbgeom/polyline.h"
#include "acge/linear_ent2d.h"
#include "acge/linear_ent3d.h"
#include "acge/plane.h"
#include "acge/point2d.h"
#include "acge/point3d.h"
#include "acge/tolerance.h"
#include "acrx/error_status.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class PVHUB_EXPORT CDispGlobaFun {
public:
    // --- Rounding -----------------------------------------------------------
    // Halves away from zero, into the 32-bit integer range.
    static double PvAzRound(double value);
    // Rounded to that many decimals, as fixed-point formatting rounds.
    static double PvGetPrecision(double value, int digits);
    static AcGePoint3d PvGetPointPrecision(const AcGePoint3d& point, int unused = 4);
    static AcGePoint2d PvGetPointPrecision(const AcGePoint2d& point, int unused = 4);

    // --- Tolerance and comparisons -------------------------------------------
    // The shared tolerance, reset to equal-point 1.0 and equal-vector 0.0001.
    static AcGeTol& GetGeTol();
    // No coordinate differs by more than 1e-8.
    static bool IsEqualPoints(const double a[3], const double b[3]);
    // The two segments have the same ends (either way round) within 1.0.
    static bool IsFullOverLap(const AcGeLineSeg2d* first, const AcGeLineSeg2d* second);

    // --- Plane levels ----------------------------------------------------------
    // The signed distance of the point from the plane; exactly 0 on it.
    static double GetLevelOnPlane(const AcGePlane& plane, const AcGePoint3d& point);
    // The point moved to that level above the plane (also written into point).
    static AcGePoint3d SetLevelOnPlane(const AcGePlane& plane, AcGePoint3d& point, double level);
    static AcGePoint3d SetLevelOnPlane(const AcGePlane& plane, const AcGePoint2d& planePoint, double level);

    // --- Arcs ----------------------------------------------------------------
    static AcGePoint3d GetCenterPoint(const AcGePoint3d& a, const AcGePoint3d& b);
    static AcGeLine3d VerticalBisector(const AcGePoint3d& a, const AcGePoint3d& b);
    // The centre of the circle through the three points; the origin when there is none.
    static AcGePoint3d CenterOfArc(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c);
    // The bulge of the arc of that radius from a to b whose centre lies towards dir.
    static double GetBulge(const AcGePoint3d& a, const AcGePoint3d& b, const double radius, const AcGeVector3d& dir);
    static double CenterAngle(const AcGePoint3d& a, const AcGePoint3d& b, const double radius);
    // The centre of a bulged plan segment into out: 1, or 0 (out = p1) for a straight one.
    static int GetCenter(double p1[3], double p2[3], double bulge, double out[3]);

    // --- Ordering and extents --------------------------------------------------
    // Sorts by ascending distance from base, earlier points first among equals;
    // false for fewer than two points.
    static bool OrderPoints(AcGePoint3dArray& points, const AcGePoint3d& base);
    static AcDbExtents SetExtents(const AcGePoint3d& a, const AcGePoint3d& b);
    static bool RemoveAll(AcDbObjectIdArray& ids);
    static bool RemoveAll(AcGePoint3dArray& points);
    // Appends the crossings of the first segments of the two polylines (lines as
    // infinite lines when extend is true; arcs as they are).
    static void GetPolylineInterePoint(const std::unique_ptr<AcDbPolyline>& first,
                                       const std::unique_ptr<AcDbPolyline>& second, AcGePoint3dArray& points,
                                       bool extend);

    // --- Name-path segments ("钢结构\梁\主梁\L1") ------------------------------
    // Each leaves the text unchanged and answers false when it holds no "\".
    static bool CutFirstSegment(CString& path);
    static bool GetFirstSegment(CString& path);
    static bool GetLastSegment(CString& path);
    static bool CutLastSegment(CString& path);

    // --- Texts -----------------------------------------------------------------
    static bool DeleteCha(CString& text, char c);
    // Appends the byte position of every c and answers how many there are.
    static int FindChNum(char c, CUIntArray& positions, const CString& text);
    // Every byte a digit (true for an empty text).
    static bool IsDigitalString(CString text);
    // Whether the name is one of the comma-separated list's entries.
    static bool IsSuitedType(CString name, CString list);

    // --- Current attribute of the attribute bar ---------------------------------
    // "钢结构\" and the bar's system code; empty (with the message when show is
    // true, and the bar's small kinds freed when reset is true) when none is chosen.
    static CString GetCurSysCode(const bool show, const bool reset);
    // The bar's attribute name path when the attribute tree has it; else empty,
    // with the message and the reset as above.
    static CString GetCurAttName(const bool show, const bool reset);
    static bool IsStateValid();
    static bool CommandCheck(const CString& command, const CString& bigType, const CString& smallTypes);

    // --- Levels ----------------------------------------------------------------
    // Whether the text is a level: a plain number (plain true) or "F<floor><sign><offset>".
    static bool CheckLevel(const CString& text, double& floor, double& offset, bool& plain);
    // The level of offset above the floor of that number among the project's floors.
    static bool CheckFloorInfo(double& level, double floor, double offset);
    // The level a level text stands for; a message tells what is wrong.
    static bool GetLevel(double& level, const CString& text);
    // The offset above the current floor as a level.
    static bool ConverLevel(double& level, const double offset);

    // --- Layers ----------------------------------------------------------------
    // The layer of that name in the working drawing, made when missing; the status of
    // the last step (eOk when id holds the layer).
    Acad::ErrorStatus createLayer(const ACHAR* name, AcDbObjectId& id);
};
