/*
 * Shapes are built or read through the kernel and all turned into bytes by BrepBytes, while
 * WithTableNumber patches finished bytes without reading them as a shape. A patched number can
 * therefore be one that the kernel would not have written itself. The results are plain strings
 * that share nothing with the shapes they came from.
 */
#include "crafted_brep.h"

#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <sstream>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <BinTools.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>

namespace pv::fuzz {

namespace {

// Runs the work on a thread with a stack of a gigabyte (reserved, not used).
void OnLargeStack(std::function<void()> work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, std::size_t{1} << 30);
    pthread_t thread;
    const auto run = [](void* call) -> void* {
        (*static_cast<std::function<void()>*>(call))();
        return nullptr;
    };
    // Joining before the return keeps `work`, and what it captures by reference, alive while the
    // thread uses them. If no thread can be made, the work is not run and UnderCompounds returns
    // an empty string.
    if (pthread_create(&thread, &attributes, run, &work) == 0) pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

}  // namespace

std::string BrepBytes(const TopoDS_Shape& shape, bool withMeshes) {
    std::ostringstream out(std::ios::binary);
    BinTools::Write(shape, out, withMeshes, false, BinTools_FormatVersion_CURRENT);
    return out.str();
}

std::string PlacedMeshBytes(long times, double deflection) {
    const TopoDS_Shape sphere = BRepPrimAPI_MakeSphere(25).Shape();
    BRepMesh_IncrementalMesh(sphere, deflection, false, 0.1);
    // For 10 placements a row holds 3, so number 7 lands at (60, 120).
    const long perRow = std::max(1L, static_cast<long>(std::sqrt(static_cast<double>(times))));
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (long i = 0; i < times; ++i) {
        gp_Trsf placement;
        placement.SetTranslation(
            gp_Vec(60.0 * static_cast<double>(i % perRow), 60.0 * static_cast<double>(i / perRow), 0));
        builder.Add(compound, sphere.Located(TopLoc_Location(placement)));
    }
    return BrepBytes(compound, true);
}

std::string UnderCompounds(const std::string& bytes, long levels, int times) {
    std::string written;
    OnLargeStack([&] {
        // Declared inside the work so that the nested shape is also released on the large stack;
        // only the string outlives the thread.
        TopoDS_Shape shape;
        std::istringstream in(bytes, std::ios::binary);
        BinTools::Read(shape, in);
        BRep_Builder builder;
        for (long level = 0; level < levels; ++level) {
            TopoDS_Compound compound;
            builder.MakeCompound(compound);
            // The same shape is added each time, so 3 levels of 2 give 8 visits from only 3
            // compounds.
            for (int i = 0; i < times; ++i) builder.Add(compound, shape);
            shape = compound;
        }
        written = BrepBytes(shape);
    });
    return written;
}

std::string WithTableNumber(std::string bytes, std::string_view table, int field, double value) {
    const std::size_t head = bytes.find(table);
    const std::size_t record = head == std::string::npos ? head : bytes.find('\n', head + 1);
    // Skips the newline and the kind byte: with the newline at 100, field 2 starts at 118. The
    // search from head + 1 passes over a newline that begins the table's own text.
    const std::size_t at = record == std::string::npos ? record : record + 2 + field * sizeof value;
    if (at == std::string::npos || at + sizeof value > bytes.size()) return {};
    std::memcpy(bytes.data() + at, &value, sizeof value);
    return bytes;
}

}  // namespace pv::fuzz
