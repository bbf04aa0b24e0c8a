/*
 * Turns a camera, a viewport and a list of drawables into a frame in device pixels. Changes to any
 * of them clear valid_, and the next update collects the world strokes and maps them through
 * worldToDeviceMatrix, which rests on the eye axes. A device passes its size, invalidations and
 * updates on to its views, which it holds by pointer and does not delete.
 */
#include "acgs/gs_view.h"

#include "acdb/gi_world_draw.h"

#include <algorithm>

namespace {

// Adds an item a list does not hold yet; false for null or one already there.
template <typename T>
bool addOnce(std::vector<T*>& list, T* item) {
    if (item == nullptr || std::find(list.begin(), list.end(), item) != list.end()) return false;
    list.push_back(item);
    return true;
}

template <typename T>
bool removeFrom(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

AcGsView::AcGsView() = default;

void AcGsView::setView(const AcGePoint3d& position, const AcGePoint3d& target, const AcGeVector3d& upVector,
                       double fieldWidth, double fieldHeight, Projection projection) {
    position_ = position;
    target_ = target;
    up_ = upVector;
    fieldWidth_ = fieldWidth;
    fieldHeight_ = fieldHeight;
    projection_ = projection;
    valid_ = false;
}

AcGeVector3d AcGsView::eyeZ() const { return (position_ - target_).normal(); }

AcGeVector3d AcGsView::eyeX() const {
    // Up (0, 1, 0) and eyeZ (0, 0, 1) give (1, 0, 0), the viewer's right. The cross product also
    // drops the part of up along the line of sight.
    const AcGeVector3d side = up_.crossProduct(eyeZ());
    // An up along the line of sight fixes no side; any square one keeps the camera sound.
    return side.isZeroLength() ? eyeZ().perpVector().normal() : side.normal();
}

AcGeVector3d AcGsView::eyeY() const { return eyeZ().crossProduct(eyeX()); }

void AcGsView::dolly(const AcGeVector3d& vector) {
    // The shift is worked out before either point moves, as the eye axes depend on both.
    const AcGeVector3d world = eyeX() * vector.x + eyeY() * vector.y + eyeZ() * vector.z;
    position_ += world;
    target_ += world;
    valid_ = false;
}

void AcGsView::orbit(double x, double y) {
    const AcGeVector3d upAxis = eyeY();
    position_.rotateBy(x, upAxis, target_);
    // The side axis is read after the first turn, which has changed it.
    const AcGeVector3d sideAxis = eyeX();
    // A positive turn about the side axis would lower the camera, hence the minus sign.
    position_.rotateBy(-y, sideAxis, target_);
    // Up is rebuilt from the side axis, which the second turn leaves alone. With the old up, a
    // camera passing over the top of the target would find its side axis reversed.
    up_ = eyeZ().crossProduct(sideAxis);
    valid_ = false;
}

void AcGsView::roll(double angle) {
    // Starting from eyeY instead of up_ leaves the new up direction square to the line of sight.
    up_ = eyeY().rotateBy(-angle, eyeZ());
    valid_ = false;
}

void AcGsView::zoom(double factor) {
    // A factor of zero or below would give an infinite or negative field, so it changes nothing.
    if (factor <= 0.0) return;
    fieldWidth_ /= factor;
    fieldHeight_ /= factor;
    valid_ = false;
}

AcGeMatrix3d AcGsView::viewingMatrix() const {
    AcGeMatrix3d eyeToWorld;
    eyeToWorld.setCoordSystem(position_, eyeX(), eyeY(), eyeZ());
    // The camera's own axes describe the way from eye to world; the inverse leads back.
    return eyeToWorld.inverse();
}

AcGeMatrix3d AcGsView::worldToDeviceMatrix() const {
    const double width = right_ - left_;
    const double height = bottom_ - top_;
    // The smaller ratio lets the whole field fit. A field of 4 x 4 in 800 x 600 pixels gets
    // min(200, 150) = 150 pixels a unit, with 100 pixels to spare on the left and right.
    const double scale = std::min(width / fieldWidth_, height / fieldHeight_);
    AcGeMatrix3d toDevice;
    toDevice.entry[0][0] = scale;
    // Eye y runs up and device y down.
    toDevice.entry[1][1] = -scale;
    toDevice.entry[2][2] = scale;
    toDevice.entry[0][3] = left_ + width / 2.0;
    toDevice.entry[1][3] = top_ + height / 2.0;
    // The eye looks at the target: the target lies at the centre of the viewport.
    AcGeMatrix3d toTarget;
    // In eye coordinates the target lies at minus this distance, so the shift gives it depth 0.
    toTarget.setToTranslation(AcGeVector3d(0, 0, (position_ - target_).length()));
    return toDevice * toTarget * viewingMatrix();
}

void AcGsView::setViewport(int left, int top, int right, int bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    valid_ = false;
}

void AcGsView::getViewport(int& left, int& top, int& right, int& bottom) const {
    left = left_;
    top = top_;
    right = right_;
    bottom = bottom_;
}

bool AcGsView::add(AcGiDrawable* drawable, AcGsModel*) {
    if (!addOnce(drawables_, drawable)) return false;
    valid_ = false;
    return true;
}

bool AcGsView::erase(AcGiDrawable* drawable) {
    if (!removeFrom(drawables_, drawable)) return false;
    valid_ = false;
    return true;
}

void AcGsView::update() {
    if (valid_) return;
    acgs::StrokeCollector collector;
    for (AcGiDrawable* drawable : drawables_) drawable->worldDraw(&collector);
    const AcGeMatrix3d toDevice = worldToDeviceMatrix();
    // The world strokes are copied afresh at each drawing, so the device matrix is never applied
    // twice.
    frame_.strokes = collector.strokes();
    frame_.labels = collector.labels();
    for (acgs::Stroke& stroke : frame_.strokes)
        for (AcGePoint3d& point : stroke.points) point.transformBy(toDevice);
    for (acgs::Label& label : frame_.labels) {
        label.position.transformBy(toDevice);
        // As a vector the direction takes the scale and the flipped y but not the shift; the
        // label's height keeps its value.
        label.direction.transformBy(toDevice);
    }
    ++frame_.drawings;
    valid_ = true;
}

bool AcGsDevice::add(AcGsView* view) {
    if (!addOnce(views_, view)) return false;
    // The view takes the device's size at once, which also marks its frame out of date.
    view->setViewport(0, 0, width_, height_);
    return true;
}

bool AcGsDevice::erase(AcGsView* view) { return removeFrom(views_, view); }

void AcGsDevice::invalidate() {
    for (AcGsView* view : views_) view->invalidate();
}

void AcGsDevice::update() {
    for (AcGsView* view : views_) view->update();
}

void AcGsDevice::onSize(int width, int height) {
    width_ = width;
    height_ = height;
    for (AcGsView* view : views_) view->setViewport(0, 0, width, height);
}

AcGsDevice* AcGsManager::createAutoCADDevice(void*) { return new AcGsDevice; }

AcGsManager* acgsGetGsManager(void*) {
    // Every call returns this same object, which callers must not delete.
    static AcGsManager manager;
    return &manager;
}
