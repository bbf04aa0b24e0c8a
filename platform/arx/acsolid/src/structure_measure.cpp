/*
 * Adds up areas and volumes over a tree of nested parts, with a memo of the figures of each
 * distinct part, so that a repeat costs one map lookup. Both walks strip a part's location before
 * measuring it, then apply the figures to the placement at hand: an area as it is, a volume with
 * its centre moved. A memo lasts for one call of structureArea or structureVolume, during which
 * the measured shape keeps the TShapes behind its raw pointer keys alive.
 */
#include "structure_measure.h"

#include <map>
#include <utility>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>

#include "draw_budget.h"
#include "shape.h"

namespace acsolid_detail {

namespace {

// A part where it stands unplaced, as the memo of its figures knows it.
using PartKey = std::pair<const TopoDS_TShape*, TopAbs_Orientation>;

// TopAbs_ShapeEnum runs from compound down to vertex, so the values below TopAbs_FACE are
// compound, compsolid, solid and shell.
bool holdsParts(const TopoDS_Shape& shape) { return shape.ShapeType() < TopAbs_FACE; }

class StructureArea {
public:
    double of(const TopoDS_Shape& shape) {
        if (!holdsParts(shape)) return surfaceArea(shape);
        double area = 0;
        for (TopoDS_Iterator it(shape); it.More(); it.Next()) {
            const TopoDS_Shape& part = it.Value();
            const auto [at, added] = areas_.try_emplace(part.TShape().get());
            // The nested call inserts into the same map; std::map keeps "at" valid through that. A
            // part of area 6 placed 1000 times is measured here once and adds 6 a thousand times.
            if (added) at->second = of(part.Located(TopLoc_Location()));
            area += at->second;
        }
        return area;
    }

private:
    std::map<const TopoDS_TShape*, double> areas_;
};

// Volumes add up over the solids of a compound; below a solid its faces' shares depend
// on where they stand, so a solid is measured whole.
class StructureVolume {
public:
    // Moments are kept because they add up and centres do not: volumes 2 and 6 centred at x = 0
    // and x = 4 give a moment of 24 over a volume of 8, so the centre is at x = 3.
    struct Figures {
        bool measured = false;
        double volume = 0;
        gp_XYZ moment;  // volume times centre
    };

    Figures of(const TopoDS_Shape& shape) {
        Figures figures;
        if (shape.ShapeType() != TopAbs_COMPOUND && shape.ShapeType() != TopAbs_COMPSOLID) {
            // One solid past the limit leaves "measured" false, which ends the loop of each
            // enclosing compound and makes structureVolume return false.
            if (facesPastLimit(shape)) return figures;
            GProp_GProps props;
            BRepGProp::VolumeProperties(shape, props);
            figures = {true, props.Mass(), props.CentreOfMass().XYZ() * props.Mass()};
            return figures;
        }
        figures.measured = true;
        for (TopoDS_Iterator it(shape); it.More() && figures.measured; it.Next()) {
            const TopoDS_Shape& part = it.Value();
            // Orientation belongs to the key because a reversed solid measures with the opposite
            // sign.
            const auto [at, added] = volumes_.try_emplace(PartKey{part.TShape().get(), part.Orientation()});
            if (added) at->second = of(part.Located(TopLoc_Location()));
            const Figures& unplaced = at->second;
            figures.measured = unplaced.measured;
            figures.volume += unplaced.volume;
            gp_XYZ moment = unplaced.moment;
            if (!part.Location().IsIdentity()) {
                // The centre moves with the part; its volume does not.
                gp_XYZ centre = unplaced.volume != 0 ? unplaced.moment / unplaced.volume : gp_XYZ();
                part.Location().Transformation().Transforms(centre);
                moment = centre * unplaced.volume;
            }
            figures.moment += moment;
        }
        return figures;
    }

private:
    std::map<PartKey, Figures> volumes_;
};

}  // namespace

bool facesPastLimit(const TopoDS_Shape& shape) {
    std::size_t faces = 0;
    // A face used by several placed parts counts each time the explorer meets it. A count equal to
    // the limit still passes.
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next())
        if (++faces > DrawLimits::kFaceUses) return true;
    return false;
}

double structureArea(const TopoDS_Shape& shape) { return StructureArea().of(shape); }

bool structureVolume(const TopoDS_Shape& shape, double& volume, gp_Pnt& centroid) {
    const StructureVolume::Figures figures = StructureVolume().of(shape);
    if (!figures.measured) return false;
    volume = figures.volume;
    // A total of zero, as from an empty compound, has no centre to divide out; the origin is given
    // and the call still succeeds.
    centroid = figures.volume != 0 ? gp_Pnt(figures.moment / figures.volume) : gp_Pnt();
    return true;
}

}  // namespace acsolid_detail
