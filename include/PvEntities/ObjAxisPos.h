#pragma once
// Positions of members against the grid axes of the drawing, as texts such as
// "1-2/A-B" (a column between axes 1 and 2 and axes A and B) or "A/1-2" (a beam on
// axis A from axis 1 to axis 2). Axes are lines and arcs on the axis layer whose
// "OBJ_ATTRIBUTE" record names them. Results are host status numbers (0 success).

#include "PvEntities_export.h"
#include "acdb/handle.h"
#include "acdb/object_id.h"
#include "acge/point3d.h"
#include "acrx/error_status.h"
#include "mfc/cstring.h"

class AcDbCurve;
class AcDbEntity;

// While one lives on the calling thread, the grid axes are taken to stay as they are:
// the positions kept with objects check the axes' revision at the first question rather
// than at every one (each check reads the axis layer's name and the drawing's state).
// Nested scopes share the outermost one's. Only for a span that changes no axis, no
// layer and no project setting (a calculation run).
class PVENTITIES_EXPORT AxesUnchangedScope {
public:
    AxesUnchangedScope();
    ~AxesUnchangedScope();
    AxesUnchangedScope(const AxesUnchangedScope&) = delete;
    AxesUnchangedScope& operator=(const AxesUnchangedScope&) = delete;
};

class PVENTITIES_EXPORT CIObjAxisPos {
public:
    // Grid cell of any entity; the text is emptied first. eInvalidInput for null.
    static Acad::ErrorStatus getObjectPosition(const AcDbEntity* entity, CString& text);
    static Acad::ErrorStatus getObjectPosition(const AcDbObjectId& id, CString& text);
    // Grid cell of a column standing at the plan point; the text is emptied first.
    static Acad::ErrorStatus GetColumnPosition(const AcDbEntity* entity, const AcGePoint3d& point, CString& text);
    // Position of a wall or beam of the width along its axis curve. eNotApplicable for
    // a missing or short curve; the text is left as it was on failure.
    static Acad::ErrorStatus GetWallOrBeamPosition(double width, const AcDbCurve* curve, CString& text);
    // eWasErased (80) when the id does not open as a curve.
    static Acad::ErrorStatus GetWallOrBeamPosition(double width, const AcDbObjectId& id, CString& text);
    // eNotApplicable when the handle names no object of the working database.
    static Acad::ErrorStatus GetWallOrBeamPosition(double width, const AcDbHandle& handle, CString& text);
    // The height range an object's position ends with: "_<low>~<high>" in whole millimetres.
    static CString HeightRangeText(double low, double high);
};
