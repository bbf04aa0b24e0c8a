#pragma once
// What the drawing window shows besides its camera (aced/view.h): the front and back
// clipping planes of the view, the lens, the shading mode, the viewport the user
// works in and the tiled configuration last restored. Opening or creating a drawing
// resets them with the view.

#include <string>

#include "acdb/view_table_record.h"
#include "acge/point3d.h"
#include "acrx/error_status.h"

class AcDbViewport;

struct AcEdViewClipping {
    bool frontOn = false;
    bool backOn = false;
    // A new view puts its front plane at its distance (VIEWMODE 16), so a command that
    // switches front clipping on with a distance gets that plane.
    bool frontAtEye = false;
    // From the target along the view direction, positive towards the viewer.
    double front = 0.0;
    double back = 0.0;
};

class AcEdViewSettings {
public:
    static AcEdViewSettings& instance();
    void reset();

    const AcEdViewClipping& clipping() const { return clipping_; }
    void setClipping(const AcEdViewClipping& clipping) { clipping_ = clipping; }
    double lensLength() const { return lensLength_; }
    void setLensLength(double length) { lensLength_ = length; }
    bool perspective() const { return perspective_; }
    void setPerspective(bool on) { perspective_ = on; }

    // VIEWMODE: bit 0 perspective, 1 front clipping, 2 back clipping, 4 front plane
    // not at the eye.
    short viewMode() const;
    // Whether a world point lies between the clipping planes that are on.
    bool isBetweenClipPlanes(const AcGePoint3d& world) const;
    bool clips() const { return clipping_.frontOn || clipping_.backOn; }

    // "2D wireframe", "3D wireframe", "Hidden", "Flat" or "Gouraud".
    const std::string& shadeMode() const { return shadeMode_; }
    void setShadeMode(const std::string& mode) { shadeMode_ = mode; }
    // CVPORT: 2 the drawing window, else the number of a viewport entity.
    short currentViewport() const { return currentViewport_; }
    void setCurrentViewport(short number) { currentViewport_ = number; }
    // The tiled configuration the window shows ("*Active" until one is restored) and
    // its number of tiles.
    const std::string& configuration() const { return configuration_; }
    int tileCount() const { return tileCount_; }
    void setConfiguration(const std::string& name, int tiles) {
        configuration_ = name;
        tileCount_ = tiles;
    }

private:
    AcEdViewClipping clipping_;
    double lensLength_ = 50.0;
    bool perspective_ = false;
    std::string shadeMode_ = "2D wireframe";
    short currentViewport_ = 2;
    std::string configuration_ = "*Active";
    int tileCount_ = 1;
};

// Makes the record the current view: its target becomes the centre of the window
// (moved by the record's centre point, in display coordinates), with its direction,
// height and clipping. The viewport is ignored: the host has one drawing window.
// eInvalidInput for a null record, a zero direction or a size that is not positive.
Acad::ErrorStatus acedSetCurrentView(const AcDbViewTableRecord* view, AcDbViewport* viewport);
// Fills the record with the current view, as acedSetCurrentView takes it back: the
// window's centre as its target (and its centre point, in display coordinates), the
// direction, height and width, the lens and the clipping.
void acedGetCurrentView(AcDbViewTableRecord& view);
// Makes the viewport entity the one the user works in; eInvalidInput when it is off.
Acad::ErrorStatus acedSetCurrentVPort(const AcDbViewport* viewport);
