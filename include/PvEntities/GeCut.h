#pragma once
// A cut: planes that remove material from a solid. Each plane's normal points toward
// the material that stays. Held and filed by the entity or record that owns it.

#include "PvEntities_export.h"
#include "acge/plane.h"
#include "acrx/ac_array.h"
#include "acrx/error_status.h"

#include <utility>

class AcDbDwgFiler;

class PVENTITIES_EXPORT CGeCut {
public:
    CGeCut() = default;
    explicit CGeCut(const AcArray<AcGePlane>& planes) : planes_(planes) {}
    virtual ~CGeCut() = default;

    // Replaces the planes only when the whole record reads; a plane without a normal
    // or a negative count is refused (eDwgObjectImproperlyRead).
    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;

    const AcArray<AcGePlane>& GetPlanes() const { return planes_; }
    int GetPlaneNum() const { return planes_.length(); }

private:
    AcArray<AcGePlane> planes_;
};

// An owned list of cuts, as entities and node records keep them.
class PVENTITIES_EXPORT CGeCutList {
public:
    CGeCutList() = default;
    ~CGeCutList() { Clear(); }
    CGeCutList(const CGeCutList&) = delete;
    CGeCutList& operator=(const CGeCutList&) = delete;

    // Adds a cut of the planes; false (nothing added) when a plane is not finite.
    bool Add(const AcArray<AcGePlane>& planes);
    int Num() const { return cuts_.length(); }
    CGeCut* At(int index) const { return cuts_.isValid(index) ? cuts_[index] : nullptr; }
    bool Remove(int index);
    void Clear();
    // Swaps the cuts with another list (a fully read list takes the place of the old).
    void Swap(CGeCutList& other) { std::swap(cuts_, other.cuts_); }

    // Int32 count, then each cut's stream.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    // The list is replaced only when the count and every cut read.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
    AcArray<CGeCut*> cuts_;
};
