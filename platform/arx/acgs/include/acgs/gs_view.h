#pragma once
// Views and devices of the graphics system: a view knows where it looks from and how
// much it shows, a device knows its size in pixels. A view draws what it holds when it
// is updated after an invalidation: the drawables' world draw, projected into device
// pixels, becomes the view's frame (there is no screen; tests and pictures read it).

#include <vector>

#include "acge/matrix3d.h"
#include "acge/point3d.h"
#include "acge/vector3d.h"
#include "acgs/stroke_collector.h"

class AcGsModel;
class AcGiDrawable;

namespace acgs {
// What a view showed at its last drawing: strokes and texts in device pixels (x right,
// y down, z towards the viewer), not clipped to the viewport.
struct Frame {
    std::vector<Stroke> strokes;
    std::vector<Label> labels;
    int drawings = 0;  // how often the view has drawn
};
}  // namespace acgs

class AcGsView {
public:
    enum Projection { kParallel = 0, kPerspective = 1 };

    AcGsView();
    virtual ~AcGsView() = default;

    // Looks from position at target; upVector need not be perpendicular to the line
    // of sight (only its part across it counts; one along it leaves the roll free).
    // The field is the width and height of what is shown, in drawing units, at the target.
    void setView(const AcGePoint3d& position, const AcGePoint3d& target, const AcGeVector3d& upVector,
                 double fieldWidth, double fieldHeight, Projection projection = kParallel);
    AcGePoint3d position() const { return position_; }
    AcGePoint3d target() const { return target_; }
    AcGeVector3d upVector() const { return up_; }
    double fieldWidth() const { return fieldWidth_; }
    double fieldHeight() const { return fieldHeight_; }
    bool isPerspective() const { return projection_ == kPerspective; }

    // Moves camera and target together by a vector in eye coordinates (x right,
    // y up, z towards the viewer).
    void dolly(const AcGeVector3d& vector);
    void dolly(double x, double y, double z) { dolly(AcGeVector3d(x, y, z)); }
    // Turns the camera about the target: by x radians about the up direction (positive
    // moves it to its right), then by y radians about the eye's x axis (positive raises
    // it over the target).
    void orbit(double x, double y);
    // Turns the up direction about the line of sight clockwise as the viewer sees it, so
    // the picture turns counter-clockwise.
    void roll(double angle);
    // Shows 1/factor of the field (a factor above 1 enlarges).
    void zoom(double factor);

    // World to eye coordinates: the eye at the origin looking down its -z axis.
    AcGeMatrix3d viewingMatrix() const;
    // World to device pixels (x right, y down), the field fitted into the viewport with
    // its proportions kept and centred on it.
    AcGeMatrix3d worldToDeviceMatrix() const;

    // The viewport in device pixels: left, bottom, right, top as the device gives them.
    void setViewport(int left, int top, int right, int bottom);
    void getViewport(int& left, int& top, int& right, int& bottom) const;

    // Drawables in the order added; each is drawn at every drawing of the view, so it
    // must live until it is erased.
    bool add(AcGiDrawable* drawable, AcGsModel* model);
    bool erase(AcGiDrawable* drawable);
    void eraseAll() {
        drawables_.clear();
        valid_ = false;
    }
    // Marks the frame out of date (every change of camera or viewport does too); update
    // draws it again then, and only then.
    void invalidate() { valid_ = false; }
    bool isValid() const { return valid_; }
    void update();
    const acgs::Frame& frame() const { return frame_; }

private:
    AcGeVector3d eyeX() const;
    AcGeVector3d eyeY() const;
    AcGeVector3d eyeZ() const;

    AcGePoint3d position_{0, 0, 1};
    AcGePoint3d target_{0, 0, 0};
    AcGeVector3d up_{0, 1, 0};
    double fieldWidth_ = 1.0;
    double fieldHeight_ = 1.0;
    Projection projection_ = kParallel;
    int left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
    std::vector<AcGiDrawable*> drawables_;
    bool valid_ = false;
    acgs::Frame frame_;
};

// A device holds views; its size becomes each view's viewport.
class AcGsDevice {
public:
    virtual ~AcGsDevice() = default;
    bool add(AcGsView* view);
    bool erase(AcGsView* view);
    void onSize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    void invalidate();
    void update();

private:
    std::vector<AcGsView*> views_;
    int width_ = 1;
    int height_ = 1;
};

class AcGsModel {
public:
    virtual ~AcGsModel() = default;
};

// The factory of devices, models and views. Window handles are accepted and unused.
class AcGsManager {
public:
    AcGsDevice* createAutoCADDevice(void* window);
    void destroyAutoCADDevice(AcGsDevice* device) { delete device; }
    AcGsModel* createAutoCADModel() { return new AcGsModel; }
    void destroyAutoCADModel(AcGsModel* model) { delete model; }
    AcGsView* createView() { return new AcGsView; }
    void deleteView(AcGsView* view) { delete view; }
};

// The graphics-system manager, obtained without a view.
AcGsManager* acgsGetGsManager(void* view = nullptr);
