// The section type base: centre points, insertion vectors and the outline caches.
#include "PvProfiles/SteelSecType.h"

#include "acdbgeom/polyline.h"
#include "mfc/app.h"

bool PvSteelSecType::GetSecTypeCenterPt(short sizeId, AcGePoint2d& centre) const {
    PvSteelSec* size = nullptr;
    if (!GetSecSize(sizeId, size)) return false;
    double x = 0.0;
    double y = 0.0;
    if (size->GetParamValue("X0", x) && size->GetParamValue("Y0", y)) {
        centre = AcGePoint2d(x, y);
        return true;
    }
    AcGePoint2d computed = centre;
    if (!CalcSecCenterPt(*size, computed)) return false;
    // Computed once; the centre then travels with the size into the file.
    size->SetParamValue("X0", computed.x);
    size->SetParamValue("Y0", computed.y);
    centre = computed;
    return true;
}

bool PvSteelSecType::GetInsertPtVec(int code, short sizeId, AcGeVector3d& vector) const {
    PvSteelSec* size = nullptr;
    if (!GetSecSize(sizeId, size)) return false;
    if (code == 8) {
        vector = AcGeVector3d(0.0, 0.0, 0.0);
        return true;
    }
    if (code < 0 || code > 8) return false;
    if (size->KeptInsertVector(code, vector)) return true;
    double h = 0.0;
    double w = 0.0;
    GetSecExtent(*size, h, w);
    AcGePoint2d centre(0.0, 0.0);
    GetSecTypeCenterPt(sizeId, centre);
    // The insertion points on the extent box, clockwise from the lower left corner.
    const double offsets[8][2] = {{0, 0}, {0, h / 2}, {0, h}, {w / 2, h}, {w, h}, {w, h / 2}, {w, 0}, {w / 2, 0}};
    vector = AcGeVector3d(centre.x - offsets[code][0], centre.y - offsets[code][1], 0.0);
    // Kept after the centre was found: finding it may store "X0"/"Y0", which forgets
    // what the size kept.
    size->KeepInsertVector(code, vector);
    return true;
}

PvPolylineArray* PvSteelSecType::OutlineCache(bool whole) const {
    return whole ? m_pWholeOutlines.get() : m_pSplitOutlines.get();
}

AcDbPolyline* PvSteelSecType::GetPolylineAt(PvPolylineArray* cache, int index) const {
    if (cache == nullptr || index < 0) return nullptr;
    const auto position = static_cast<std::size_t>(index);
    if (position < cache->size()) {
        AcDbPolyline* polyline = (*cache)[position];
        polyline->reset(false, 0);
        return polyline;
    }
    cache->push_back(new AcDbPolyline);
    if (position < cache->size()) return cache->back();
    AfxMessageBox("error getpolylineat", MB_OK);
    return nullptr;
}

bool PvSteelSecType::FillOutline(PvPolylineArray* cache, int index,
                                 const std::vector<PvOutlineVertex>& vertices) const {
    AcDbPolyline* polyline = GetPolylineAt(cache, index);
    if (polyline == nullptr) return false;  // the cache has already told the user
    unsigned int at = 0;
    for (const PvOutlineVertex& vertex : vertices) {
        polyline->addVertexAt(at++, AcGePoint2d(vertex.x, vertex.y), vertex.bulge, -1.0, -1.0);
    }
    polyline->setClosed(true);
    return true;
}

void PvSteelSecType::ResetPlineArray(PvPolylineArray* cache) const {
    if (cache == nullptr) return;
    for (AcDbPolyline* polyline : *cache) polyline->reset(false, 0);
}
