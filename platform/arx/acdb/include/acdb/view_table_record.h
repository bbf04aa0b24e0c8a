#pragma once
// A view of the drawing as a record: what the window looks at (target, direction,
// centre and size in display coordinates) and its front and back clipping planes.
// Commands fill one in memory and make it the current view (acedSetCurrentView);
// the drawing keeps no table of named views, so none is ever filed.

#include "acge/point2d.h"
#include "acge/point3d.h"
#include "acge/vector3d.h"

class AcDbViewTableRecord {
public:
    AcGePoint2d centerPoint() const { return center_; }
    void setCenterPoint(const AcGePoint2d& center) { center_ = center; }
    double height() const { return height_; }
    void setHeight(double height) { height_ = height; }
    double width() const { return width_; }
    void setWidth(double width) { width_ = width; }
    AcGePoint3d target() const { return target_; }
    void setTarget(const AcGePoint3d& target) { target_ = target; }
    // From the target towards the viewer.
    AcGeVector3d viewDirection() const { return direction_; }
    void setViewDirection(const AcGeVector3d& direction) { direction_ = direction; }
    double lensLength() const { return lensLength_; }
    void setLensLength(double length) { lensLength_ = length; }
    bool perspectiveEnabled() const { return perspective_; }
    void setPerspectiveEnabled(bool on) { perspective_ = on; }

    // Distances from the target along the view direction, positive towards the viewer.
    bool frontClipEnabled() const { return frontOn_; }
    void setFrontClipEnabled(bool on) { frontOn_ = on; }
    bool backClipEnabled() const { return backOn_; }
    void setBackClipEnabled(bool on) { backOn_ = on; }
    // The front plane passes through the eye instead of lying at its distance.
    bool frontClipAtEye() const { return frontAtEye_; }
    void setFrontClipAtEye(bool atEye) { frontAtEye_ = atEye; }
    double frontClipDistance() const { return front_; }
    void setFrontClipDistance(double distance) { front_ = distance; }
    double backClipDistance() const { return back_; }
    void setBackClipDistance(double distance) { back_ = distance; }

private:
    AcGePoint2d center_;
    double height_ = 1.0;
    double width_ = 1.0;
    AcGePoint3d target_;
    AcGeVector3d direction_{0.0, 0.0, 1.0};
    double lensLength_ = 50.0;
    bool perspective_ = false;
    bool frontOn_ = false;
    bool backOn_ = false;
    bool frontAtEye_ = true;
    double front_ = 0.0;
    double back_ = 0.0;
};
