#pragma once
// Layers, the current view and text splitting.

#include <vector>

#include "acge/point3d.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class AcDbDatabase;

class CLayerFun {
public:
    // The colour index of the layer in the working database; 7 when there is none.
    static int GetLayerColorIndex(const CString& layerName);
    // Switches the layer on or off; false when it does not exist.
    static bool turnOnOffOneLayer(const CString& layerName, bool on);
    // True when the axis grid is locked: its layer "PV_轴线" exists and is locked.
    static bool IsLockAxis();
};

class CPVLayer {
public:
    // The names of the working database's layers in table order.
    static bool GetLayer(CStringArray& names);
    // The layer of that name, made (colour 7) when the working database lacks it; its
    // name. "0" when it cannot be made (no working database, a name the table refuses).
    static CString GetLayer(const CString& name);
};

// Makes the layers of a comma list usable while it lives (on, thawed, unlocked) and
// gives each back the states it changed when it ends. Layers that do not exist are
// passed over.
class COpenLayer {
public:
    explicit COpenLayer(const CString& layers);
    ~COpenLayer();
    COpenLayer(const COpenLayer&) = delete;
    COpenLayer& operator=(const COpenLayer&) = delete;

private:
    struct Changed {
        CString name;
        bool off = false;
        bool frozen = false;
        bool locked = false;
    };
    std::vector<Changed> changed_;
};

// Switches every layer of the working database on while it lives and restores the
// ones it switched when it ends.
class COpenAllLayer {
public:
    COpenAllLayer();
    ~COpenAllLayer();
    COpenAllLayer(const COpenAllLayer&) = delete;
    COpenAllLayer& operator=(const COpenAllLayer&) = delete;

private:
    CStringArray switched_;
};

class CZoomView {
public:
    // The lower-left and upper-right corners of the current view, in world coordinates
    // at elevation 0 (plan view).
    static void GetExtents(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight);
};

class CGlobl_Fun {
public:
    // The pieces between the separators, in order; empty pieces are kept except a
    // last empty one.
    static void StrToStrAry(const CString& text, const CString& separator, CStringArray& pieces);
};
