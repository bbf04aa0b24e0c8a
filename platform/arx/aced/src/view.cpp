/*
 * Holds the one live view, made of direction, centre, height and UCS, and converts points between
 * world, UCS, display and pixels. camera() builds a fresh AcGsView from the current fields at each
 * call, and the conversions to display and pixels as well as the zooms take their matrices from
 * it, so they follow a change at once. Zooms save the old view on a stack that zoomPrevious takes
 * back from. The width is not stored but follows from the height and the window's proportions.
 */
#include "aced/view.h"

#include <algorithm>
#include <cmath>

#include "aced/view_settings.h"
#include "mfc/geometry_types.h"

namespace {

// Extents are shown with this much room around them.
constexpr double kZoomMargin = 1.05;

AcGePoint3d toPoint(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }

void fromPoint(const AcGePoint3d& p, ads_point out) {
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
}

// The up direction of a view: world Y in plan views, world Z otherwise, as the
// drawing window keeps the vertical upright.
AcGeVector3d upFor(const AcGeVector3d& direction) {
    // The up vector must not lie along the line of sight, or the camera would have no vertical.
    // Looking straight up or straight down both count as parallel.
    return direction.isParallelTo(AcGeVector3d::kZAxis) ? AcGeVector3d::kYAxis : AcGeVector3d::kZAxis;
}

}  // namespace

AcEdView& AcEdView::instance() {
    static AcEdView view;
    return view;
}

// Drops the zoom history and resets the view settings as well, so nothing of an earlier view
// carries over.
void AcEdView::reset() {
    direction_ = AcGeVector3d::kZAxis;
    center_ = AcGePoint3d::kOrigin;
    height_ = 10.0;
    ucs_.setToIdentity();
    ucsName_.clear();
    previous_.clear();
    AcEdViewSettings::instance().reset();
}

// A zero vector has no direction and is ignored; others are stored at unit length.
void AcEdView::setViewDirection(const AcGeVector3d& direction) {
    if (direction.length() == 0.0) return;
    direction_ = direction.normal();
}

// Zero, negative and NaN heights fail the comparison and leave the old height.
void AcEdView::setHeight(double height) {
    if (height > 0.0) height_ = height;
}

double AcEdView::width() const { return height_ * screenWidth() / screenHeight(); }

void AcEdView::pushPrevious() { previous_.push_back(Saved{direction_, center_, height_}); }

// Brings back direction, centre and height only; the UCS, clipping and lens length stay as they
// are. Returns false when the history is empty.
bool AcEdView::zoomPrevious() {
    if (previous_.empty()) return false;
    const Saved saved = previous_.back();
    previous_.pop_back();
    direction_ = saved.direction;
    center_ = saved.center;
    height_ = saved.height;
    return true;
}

AcGsView AcEdView::camera() const {
    AcGsView view;
    // The direction has unit length once set, so the eye sits one unit from the centre, on the
    // side the direction points to.
    view.setView(center_ + direction_, center_, upFor(direction_), width(), height_);
    view.setViewport(0, 0, screenWidth(), screenHeight());
    return view;
}

AcGePoint3d AcEdView::toView(const AcGePoint3d& world) const {
    AcGePoint3d p = world;
    p.transformBy(camera().viewingMatrix());
    return p;
}

// Steps half the width and height away from the centre in display axes, then goes back to world. A
// view 20 wide and 10 high has its upper right corner at (+10, +5) from the centre, at the
// centre's depth.
AcGePoint3d AcEdView::shownCorner(bool upperRight) const {
    const AcGeMatrix3d toEye = camera().viewingMatrix();
    AcGePoint3d corner = AcGePoint3d(center_).transformBy(toEye);
    const double sign = upperRight ? 0.5 : -0.5;
    corner += AcGeVector3d(sign * width(), sign * height_, 0.0);
    return corner.transformBy(toEye.inverse());
}

AcDbExtents AcEdView::projectedExtents(const AcDbExtents& world) const {
    AcDbExtents result;
    const AcGePoint3d& lo = world.minPoint();
    const AcGePoint3d& hi = world.maxPoint();
    const AcGeMatrix3d toEye = camera().viewingMatrix();
    // Seen at an angle, any corner of the box may be the outermost, so all eight are projected.
    // The bits of the counter pick the sides: 5 is high x, low y, high z.
    for (int corner = 0; corner < 8; ++corner) {
        AcGePoint3d p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
        result.addPoint(p.transformBy(toEye));
    }
    return result;
}

void AcEdView::zoomExtents(const AcDbExtents& extents) {
    // Leaves before the view is saved, so empty extents add no step to the history.
    if (extents.isEmpty()) return;
    pushPrevious();
    const AcDbExtents seen = projectedExtents(extents);
    const AcGePoint3d& lo = extents.minPoint();
    const AcGePoint3d& hi = extents.maxPoint();
    center_ = lo + (hi - lo) / 2.0;
    const double w = seen.maxPoint().x - seen.minPoint().x;
    const double h = seen.maxPoint().y - seen.minPoint().y;
    const double aspect = static_cast<double>(screenWidth()) / screenHeight();
    // The height must also make room for the width. Extents 40 by 10 in a window of aspect 2 need
    // max(10, 20) * 1.05 = 21.
    const double needed = std::max(h, w / aspect) * kZoomMargin;
    // Extents that project to a single point move the centre but keep the height.
    if (needed > 0.0) height_ = needed;
}

void AcEdView::zoomWindow(const AcGePoint3d& corner1, const AcGePoint3d& corner2) {
    pushPrevious();
    // Both matrices are taken before the centre changes, because the corners and the way back must
    // belong to the same camera.
    const AcGeMatrix3d toEye = camera().viewingMatrix();
    const AcGeMatrix3d toWorld = toEye.inverse();
    AcGePoint3d a = corner1, b = corner2;
    a.transformBy(toEye);
    b.transformBy(toEye);
    AcGePoint3d middle((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
    // The centre stays on the plane through the old centre across the line of sight.
    const AcGePoint3d oldCenter = AcGePoint3d(center_).transformBy(toEye);
    middle.z = oldCenter.z;
    center_ = middle.transformBy(toWorld);
    const double aspect = static_cast<double>(screenWidth()) / screenHeight();
    // A window 30 wide and 10 high at aspect 2 gives max(10, 15) = 15. Two equal corners give 0,
    // and the old height stays.
    const double needed = std::max(std::fabs(a.y - b.y), std::fabs(a.x - b.x) / aspect);
    if (needed > 0.0) height_ = needed;
}

bool AcEdView::isWorldUcs() const { return ucs_.isEqualTo(AcGeMatrix3d::kIdentity); }

// A name set with the UCS comes first; an unnamed UCS other than world gives an empty name.
std::string AcEdView::ucsName() const {
    if (!ucsName_.empty()) return ucsName_;
    return isWorldUcs() ? "*WORLD*" : "";
}

namespace {

// A vector takes the rotation but not the shift of the matrix. The input is read completely before
// the output is written, so both may be the same array.
void transformed(const ads_point from, ads_point to, bool isVector, const AcGeMatrix3d& matrix) {
    if (isVector) {
        AcGeVector3d v(from[0], from[1], from[2]);
        v.transformBy(matrix);
        fromPoint(AcGePoint3d::kOrigin + v, to);
    } else {
        fromPoint(toPoint(from).transformBy(matrix), to);
    }
}

}  // namespace

bool acdbUcs2Wcs(const ads_point from, ads_point to, bool isVector) {
    transformed(from, to, isVector, AcEdView::instance().ucs());
    return true;
}

bool acdbWcs2Ucs(const ads_point from, ads_point to, bool isVector) {
    transformed(from, to, isVector, AcEdView::instance().ucs().inverse());
    return true;
}

int acedTrans(const ads_point point, const resbuf* from, const resbuf* to, int displacement, ads_point result) {
    if (from == nullptr || to == nullptr || from->restype != RTSHORT || to->restype != RTSHORT) return RTERROR;
    const AcEdView& view = AcEdView::instance();
    // 0 is world and 1 the UCS; any other number would take the display branch, so the range check
    // below has to come before the calls.
    auto toWorld = [&](short system) -> AcGeMatrix3d {
        if (system == 0) return AcGeMatrix3d::kIdentity;
        if (system == 1) return view.ucs();
        return view.camera().viewingMatrix().inverse();
    };
    if (from->resval.rint < 0 || from->resval.rint > 2 || to->resval.rint < 0 || to->resval.rint > 2) return RTERROR;
    // The right factor applies first: from the source system to world, then from world to the
    // target system.
    transformed(point, result, displacement != 0, toWorld(to->resval.rint).inverse() * toWorld(from->resval.rint));
    return RTNORM;
}

int acedGetWinNum(int x, int y) {
    const AcEdView& view = AcEdView::instance();
    // Pixels run from 0 to size - 1, so x equal to the width is already outside. The 2 is the
    // window number acedCoordFromWorldToPixel accepts.
    return x >= 0 && y >= 0 && x < view.screenWidth() && y < view.screenHeight() ? 2 : -1;
}

bool acedCoordFromWorldToPixel(int windowNumber, const ads_point point, CPoint& pixel) {
    if (windowNumber != 2) return false;
    AcGePoint3d p = toPoint(point);
    p.transformBy(AcEdView::instance().camera().worldToDeviceMatrix());
    // Rounds to the nearest pixel. Points outside the window get coordinates too, possibly
    // negative, and the answer is still true.
    pixel = CPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    return true;
}
