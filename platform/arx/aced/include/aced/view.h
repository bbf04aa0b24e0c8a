#pragma once
// The current view of the drawing window: direction, centre and height of what is
// shown, the window's size in pixels, and the current user coordinate system (the
// world's unless set). The host keeps one view; opening or creating a drawing resets it
// to the plan view of the drawing's extents.

#include "acdb/extents.h"
#include "acge/matrix3d.h"
#include "acge/point3d.h"
#include "acgs/gs_view.h"
#include "acrx/resbuf.h"

#include <string>
#include <vector>

class CPoint;

class AcEdView {
public:
    static AcEdView& instance();

    // The plan view centred on the origin, 10 units high, and the world UCS.
    void reset();

    // From the target towards the viewer, in world coordinates.
    AcGeVector3d viewDirection() const { return direction_; }
    void setViewDirection(const AcGeVector3d& direction);
    // The world point at the centre of the window.
    AcGePoint3d center() const { return center_; }
    void setCenter(const AcGePoint3d& center) { center_ = center; }
    // Height of what is shown, in drawing units.
    double height() const { return height_; }
    void setHeight(double height);
    double width() const;
    int screenWidth() const { return 1024; }
    int screenHeight() const { return 768; }

    // Shows the extents whole, with a small margin; an empty box leaves the view.
    void zoomExtents(const AcDbExtents& extents);
    // Shows the rectangle between two world points (seen in the current view).
    void zoomWindow(const AcGePoint3d& corner1, const AcGePoint3d& corner2);
    // Goes back to the view before the last change; false when there is none.
    bool zoomPrevious();
    // Remembers the current view for zoomPrevious (called before every change).
    void pushPrevious();

    // The camera of this view, with the window as its viewport.
    AcGsView camera() const;
    // A world point in view coordinates (x right, y up on the screen, z towards the viewer).
    AcGePoint3d toView(const AcGePoint3d& world) const;
    // The extents as the view sees them: the box of their projected corners.
    AcDbExtents projectedExtents(const AcDbExtents& world) const;
    // A corner of what the window shows (lower left, or upper right), as a world point
    // in the plane through the centre across the line of sight.
    AcGePoint3d shownCorner(bool upperRight) const;
    // Drawing units per pixel.
    double unitsPerPixel() const { return height_ / screenHeight(); }

    // The current UCS as a UCS-to-world matrix.
    const AcGeMatrix3d& ucs() const { return ucs_; }
    // An unnamed UCS.
    void setUcs(const AcGeMatrix3d& ucsToWorld) {
        ucs_ = ucsToWorld;
        ucsName_.clear();
    }
    // A UCS of the drawing's UCS table, current by its name.
    void setNamedUcs(const AcGeMatrix3d& ucsToWorld, const std::string& name) {
        ucs_ = ucsToWorld;
        ucsName_ = name;
    }
    // The name of the current UCS: the record's, "*WORLD*" for the world, else empty.
    std::string ucsName() const;
    bool isWorldUcs() const;

private:
    struct Saved {
        AcGeVector3d direction;
        AcGePoint3d center;
        double height;
    };

    AcGeVector3d direction_{0, 0, 1};
    AcGePoint3d center_{0, 0, 0};
    double height_ = 10.0;
    AcGeMatrix3d ucs_;
    std::string ucsName_;
    std::vector<Saved> previous_;
};

// Converts a point between the current UCS and the world.
bool acdbUcs2Wcs(const ads_point from, ads_point to, bool isVector);
bool acdbWcs2Ucs(const ads_point from, ads_point to, bool isVector);
// Coordinate systems of acedTrans: resbuf RTSHORT 0 world, 1 UCS, 2 display.
int acedTrans(const ads_point point, const resbuf* from, const resbuf* to, int displacement, ads_point result);

// The viewport at a window point: the one model viewport (2), or -1 off the window.
int acedGetWinNum(int x, int y);
// The pixel of the viewport at which a world point shows; false for an unknown viewport.
bool acedCoordFromWorldToPixel(int windowNumber, const ads_point point, CPoint& pixel);
