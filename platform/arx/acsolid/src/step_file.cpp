/*
 * Writes solids and regions to a STEP file and counts the solids in one, through a library that
 * stepLibrary supplies. Both functions look at its failure text before using its entry points, and
 * run them inside guarded so that a kernel exception becomes an ordinary failure.
 */
#include "acsolid/step_file.h"

#include <filesystem>
#include <system_error>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include "acsolid/region.h"
#include "acsolid/solid3d.h"
#include "shape.h"
#include "step_library.h"

namespace acsolid {

namespace {

// Going through shape() makes a solid read its filed bytes first. The pointer refers into the
// entity, which must outlive its use.
const TopoDS_Shape* shapeOf(const AcDbEntity* entity) {
    if (const auto* solid = AcDb3dSolid::cast(entity)) return &solid->shape().value;
    if (const auto* region = AcDbRegion::cast(entity)) return &region->shape().value;
    return nullptr;
}

}  // namespace

bool writeStepFile(const std::string& path, const std::vector<const AcDbEntity*>& entities, std::string& reason) {
    // Every shape goes into one compound: an empty list still makes a valid file.
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    for (const AcDbEntity* entity : entities) {
        // A null entry or another kind of entity fails the whole call before anything is written;
        // an empty solid is merely skipped.
        const TopoDS_Shape* shape = entity == nullptr ? nullptr : shapeOf(entity);
        if (shape == nullptr) {
            reason = "not a solid or region";
            return false;
        }
        if (!shape->IsNull()) builder.Add(all, *shape);
    }
    const acsolid_detail::StepLibrary& step = acsolid_detail::stepLibrary();
    if (!step.failure.empty()) {
        reason = step.failure;
        return false;
    }
    const std::string partial = path + ".partial";
    StepWrite written = StepWrite::kNotWritten;  // also when the kernel throws
    acsolid_detail::guarded([&] {
        written = step.write(all, partial.c_str());
        return Acad::eOk;
    });
    std::error_code error;
    // The file takes its final name only when complete, so a failed write leaves an earlier file
    // at the path untouched.
    if (written == StepWrite::kWritten) std::filesystem::rename(partial, path, error);
    if (written != StepWrite::kWritten || error) {
        std::filesystem::remove(partial, error);
        reason = written == StepWrite::kNotTransferred ? "a shape does not transfer" : "the file cannot be written";
        return false;
    }
    return true;
}

int countStepSolids(const std::string& path) {
    const acsolid_detail::StepLibrary& step = acsolid_detail::stepLibrary();
    if (!step.failure.empty()) return -1;
    // Stays -1 if the kernel throws, the same answer as for a file that does not read.
    int count = -1;
    acsolid_detail::guarded([&] {
        count = step.countSolids(path.c_str());
        return Acad::eOk;
    });
    return count;
}

}  // namespace acsolid
