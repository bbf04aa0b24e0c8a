// Uniting or subtracting several regions of one plane in one kernel step.

#include "acsolid/region.h"

#include <vector>

#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp_Explorer.hxx>

#include "shape.h"

using namespace acsolid_detail;

namespace {

// The faces a boolean leaves side by side in one plane (the pieces it split them
// into) merged into whole faces, so that a sweep of the result has no inner walls.
Acad::ErrorStatus mergedFaces(const TopoDS_Shape& pieces, TopoDS_Shape& merged) {
    return guarded([&] {
        ShapeUpgrade_UnifySameDomain unify(pieces, true, true, false);
        unify.Build();
        merged = unify.Shape();
        return Acad::eOk;
    });
}

}  // namespace

Acad::ErrorStatus AcDbRegion::booleanOper(AcDb::BoolOperType operation, const AcArray<AcDbRegion*>& regions) {
    if (operation != AcDb::kBoolUnite && operation != AcDb::kBoolSubtract) return Acad::eNotApplicable;
    if (regions.isEmpty()) return Acad::eInvalidInput;
    for (int i = 0; i < regions.length(); ++i)
        if (regions[i] == nullptr || regions[i] == this || regions.find(regions[i]) != i) return Acad::eInvalidInput;
    // Empty regions add and remove nothing; a union into an empty region starts from
    // the first region it is given, and takes its normal.
    const AcDbRegion* first = isNull() ? nullptr : this;
    std::vector<TopoDS_Shape> tools;
    for (int i = 0; i < regions.length(); ++i) {
        if (regions[i]->isNull()) continue;
        if (first == nullptr && operation == AcDb::kBoolUnite) {
            first = regions[i];
            continue;
        }
        tools.push_back(regions[i]->shape_->value);
    }
    TopoDS_Shape result = first != nullptr ? first->shape_->value : TopoDS_Shape();
    const AcGeVector3d normal = first != nullptr ? first->normal_ : normal_;
    if (!result.IsNull() && !tools.empty()) {
        AcGePlane plane;
        if (first->getPlane(plane) != Acad::eOk) return Acad::eInvalidInput;
        for (int i = 0; i < regions.length(); ++i) {
            AcGePlane theirs;
            if (!regions[i]->isNull() && regions[i] != first &&
                (regions[i]->getPlane(theirs) != Acad::eOk || !plane.isCoplanarTo(theirs)))
                return Acad::eInvalidInput;
        }
        TopoDS_Shape pieces;
        const Boolean kind = operation == AcDb::kBoolUnite ? Boolean::kUnite : Boolean::kSubtract;
        if (const Acad::ErrorStatus status = combined(kind, result, tools, pieces); status != Acad::eOk) return status;
        // Subtracting everything leaves an empty region; anything else must be faces.
        if (!TopExp_Explorer(pieces, TopAbs_FACE).More()) {
            result.Nullify();
        } else if (!holdsOnly(pieces, TopAbs_FACE) || mergedFaces(pieces, result) != Acad::eOk ||
                   !holdsOnly(result, TopAbs_FACE)) {
            return kModelingFailure;
        }
    }
    assertWriteEnabled();
    shape_->value = result;
    normal_ = normal;
    for (int i = 0; i < regions.length(); ++i) {
        regions[i]->assertWriteEnabled();
        regions[i]->shape_->value.Nullify();
    }
    return Acad::eOk;
}
