#pragma once
// Layers, the current view and text splitting.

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
};

class CPVLayer {
public:
    // The names of the working database's layers in table order.
    static bool GetLayer(CStringArray& names);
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
