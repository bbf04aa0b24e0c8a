/*
 * Moves view settings between the CAD system variables and a view record. GetCurrentView converts
 * each point from the user coordinate system into the one the record expects, so a caller can
 * alter the filled record and hand it to SetCurrentView.
 */
#include "current_view.h"

#include "aced/system_variables.h"
#include "aced/view.h"
#include "aced/view_settings.h"
#include "acrx/acut.h"

namespace pvhub {

namespace {

resbuf Variable(const char* name) {
    resbuf value{};
    acedGetVar(name, &value);
    return value;
}

// With displacement set the input is converted as a direction, so the offset between the origins
// is left out. The result starts as the input point.
AcGePoint3d Transformed(const double* point, short from, short to, bool displacement) {
    resbuf source{}, target{};
    source.restype = target.restype = RTSHORT;
    source.resval.rint = from;
    target.resval.rint = to;
    ads_point result = {point[0], point[1], point[2]};
    acedTrans(point, &source, &target, displacement ? 1 : 0, result);
    return AcGePoint3d(result[0], result[1], result[2]);
}

constexpr short kWorld = 0, kUcs = 1, kDisplay = 2;

}  // namespace

void GetCurrentView(AcDbViewTableRecord& view) {
    // VIEWMODE is a bit mask, and bit 16 has the opposite sense to the record's flag. A mode of 6
    // means both clips are on, with the front one at the eye.
    const short mode = Variable("VIEWMODE").resval.rint;
    view.setPerspectiveEnabled((mode & 1) != 0);
    view.setFrontClipEnabled((mode & 2) != 0);
    view.setBackClipEnabled((mode & 4) != 0);
    view.setFrontClipAtEye((mode & 16) == 0);
    view.setBackClipDistance(Variable("BACKZ").resval.rreal);
    view.setFrontClipDistance(Variable("FRONTZ").resval.rreal);
    view.setLensLength(Variable("LENSLENGTH").resval.rreal);
    const AcGePoint3d center = Transformed(Variable("VIEWCTR").resval.rpoint, kUcs, kDisplay, false);
    view.setCenterPoint(AcGePoint2d(center.x, center.y));
    view.setTarget(Transformed(Variable("TARGET").resval.rpoint, kUcs, kWorld, false));
    const AcGePoint3d direction = Transformed(Variable("VIEWDIR").resval.rpoint, kUcs, kWorld, true);
    view.setViewDirection(AcGeVector3d(direction.x, direction.y, direction.z));
    const double height = Variable("VIEWSIZE").resval.rreal;
    const resbuf screen = Variable("SCREENSIZE");
    view.setHeight(height);
    // The width follows the viewport's pixel proportions: a height of 100 on 1600 by 800 pixels
    // gives 200.
    view.setWidth(height * screen.resval.rpoint[0] / screen.resval.rpoint[1]);
}

bool SetCurrentView(const AcDbViewTableRecord& view) {
    if (acedSetCurrentView(&view, nullptr) == Acad::eOk) return true;
    acutPrintf("\n视图设置失败\n");
    return false;
}

}  // namespace pvhub
