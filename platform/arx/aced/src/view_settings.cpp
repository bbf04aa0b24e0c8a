/*
 * Keeps the view state that AcEdView does not hold, such as clipping, lens length, perspective and
 * the current viewport number, and copies whole views between a view table record and the live
 * objects. Setting a view checks the record first, then changes AcEdView, and then the settings.
 * Getting a view writes the same fields back in a form that setting accepts without moving the
 * centre.
 */
#include "aced/view_settings.h"

#include <cmath>

#include "acdbgeom/viewport.h"
#include "aced/view.h"

AcEdViewSettings& AcEdViewSettings::instance() {
    static AcEdViewSettings settings;
    return settings;
}

// Assigns a freshly built object, so each field returns to its initial value.
void AcEdViewSettings::reset() { *this = AcEdViewSettings(); }

// Adds one bit for each state: both planes on, the front one not at the eye and no perspective
// give 2 + 4 + 16 = 22. The 16 depends on frontAtEye alone and is set even while the front plane
// is off.
short AcEdViewSettings::viewMode() const {
    short mode = 0;
    if (perspective_) mode |= 1;
    if (clipping_.frontOn) mode |= 2;
    if (clipping_.backOn) mode |= 4;
    if (!clipping_.frontAtEye) mode |= 16;
    return mode;
}

bool AcEdViewSettings::isBetweenClipPlanes(const AcGePoint3d& world) const {
    const AcEdView& view = AcEdView::instance();
    // The signed distance from the view centre towards the eye: front is the upper limit and back
    // the lower one.
    const double along = (world - view.center()).dotProduct(view.viewDirection().normal());
    // A point on a plane is inside: a member drawn in the plane stays visible.
    constexpr double kOnPlane = 1e-9;
    if (clipping_.frontOn && !clipping_.frontAtEye && along > clipping_.front + kOnPlane) return false;
    if (clipping_.backOn && along < clipping_.back - kOnPlane) return false;
    return true;
}

Acad::ErrorStatus acedSetCurrentView(const AcDbViewTableRecord* record, AcDbViewport*) {
    if (record == nullptr) return Acad::eInvalidInput;
    const AcGeVector3d direction = record->viewDirection();
    const AcGePoint3d target = record->target();
    const double height = record->height();
    // The checks run before the view is touched, so a record refused here changes neither the view
    // nor its history.
    const bool finite = std::isfinite(direction.x) && std::isfinite(direction.y) && std::isfinite(direction.z) &&
                        std::isfinite(target.x) && std::isfinite(target.y) && std::isfinite(target.z) &&
                        std::isfinite(record->frontClipDistance()) && std::isfinite(record->backClipDistance()) &&
                        std::isfinite(record->centerPoint().x) && std::isfinite(record->centerPoint().y);
    // The negated comparison also refuses a NaN height, while isfinite is needed for an infinite
    // one, which is greater than 0.
    if (!finite || direction.isZeroLength() || !(height > 0.0) || !std::isfinite(height)) return Acad::eInvalidInput;
    AcEdView& view = AcEdView::instance();
    // Saves the old direction, centre and height for zoomPrevious; clipping, lens length and
    // perspective are not part of that history.
    view.pushPrevious();
    view.setViewDirection(direction.normal());
    view.setCenter(target);
    view.setHeight(height);
    // The centre point is in display coordinates: where the window's middle lies in the
    // plane of the target across the line of sight.
    const AcGeMatrix3d toEye = view.camera().viewingMatrix();
    const AcGePoint3d eyeTarget = AcGePoint3d(target).transformBy(toEye);
    const AcGePoint2d center = record->centerPoint();
    // A centre point at the target's own place (a view kept as it was shown) leaves the
    // target the centre as it is: the way back through the inverse would move it by a
    // rounding error.
    if (!center.isEqualTo(AcGePoint2d(eyeTarget.x, eyeTarget.y)))
        view.setCenter(AcGePoint3d(center.x, center.y, eyeTarget.z).transformBy(toEye.inverse()));
    // The record's width is not read, as the view derives its own from the height and the window.
    AcEdViewSettings& settings = AcEdViewSettings::instance();
    AcEdViewClipping clipping;
    clipping.frontOn = record->frontClipEnabled();
    clipping.backOn = record->backClipEnabled();
    clipping.frontAtEye = record->frontClipAtEye();
    clipping.front = record->frontClipDistance();
    clipping.back = record->backClipDistance();
    settings.setClipping(clipping);
    settings.setLensLength(record->lensLength());
    settings.setPerspective(record->perspectiveEnabled());
    return Acad::eOk;
}

void acedGetCurrentView(AcDbViewTableRecord& record) {
    const AcEdView& view = AcEdView::instance();
    const AcEdViewSettings& settings = AcEdViewSettings::instance();
    const AcGePoint3d target = view.center();
    const AcGePoint3d eyeTarget = AcGePoint3d(target).transformBy(view.camera().viewingMatrix());
    record.setTarget(target);
    // The target's own display coordinates are written as the centre point. acedSetCurrentView
    // finds them equal to what it computes and leaves the target as the centre.
    record.setCenterPoint(AcGePoint2d(eyeTarget.x, eyeTarget.y));
    record.setViewDirection(view.viewDirection());
    record.setHeight(view.height());
    record.setWidth(view.width());
    record.setLensLength(settings.lensLength());
    record.setPerspectiveEnabled(settings.perspective());
    const AcEdViewClipping& clipping = settings.clipping();
    record.setFrontClipEnabled(clipping.frontOn);
    record.setBackClipEnabled(clipping.backOn);
    record.setFrontClipAtEye(clipping.frontAtEye);
    record.setFrontClipDistance(clipping.front);
    record.setBackClipDistance(clipping.back);
}

// Only the number is kept, which CVPORT then reports; the view itself does not change. A null
// viewport or one that is off is refused, and the old number stays.
Acad::ErrorStatus acedSetCurrentVPort(const AcDbViewport* viewport) {
    if (viewport == nullptr || !viewport->isOn()) return Acad::eInvalidInput;
    AcEdViewSettings::instance().setCurrentViewport(viewport->number());
    return Acad::eOk;
}
