// MSLIDE: a slide of what the window shows, one dot per pixel of the window: the
// visible entities of model space seen in the current view, their texts left out.
#include <cstring>
#include <string>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/open_object.h"
#include "aced/editor_input.h"
#include "aced/view.h"
#include "acgs/stroke_collector.h"
#include "acrx/acut.h"
#include "SlideFile/Slide.h"
#include "command_list.h"
#include "command_support.h"
#include "win32/file_io.h"
#include "win32/paths.h"
#include "../text_util.h"

namespace aced::commands {

namespace {

// Collects model space as strokes, carries their points to window pixels and keeps the clipped
// segments. Without a database, or when model space cannot be opened, the slide has the window's
// size and no vectors.
pv::slide::Slide slideOfView(AcDbDatabase* db) {
    const AcEdView& view = AcEdView::instance();
    pv::slide::Slide slide;
    slide.width = view.screenWidth();
    slide.height = view.screenHeight();
    acgs::StrokeCollector collector;
    AcDbBlockTableRecord* space = nullptr;
    if (db != nullptr && acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) == Acad::eOk) {
        space->worldDraw(&collector);
        space->close();
    }
    const AcGeMatrix3d toDevice = view.camera().worldToDeviceMatrix();
    auto dot = [&](const AcGePoint3d& world) {
        AcGePoint3d p = world;
        p.transformBy(toDevice);
        // In a window 600 pixels high, device row 0 becomes slide row 599 and row 599 becomes 0.
        return AcGePoint3d(p.x, slide.height - 1 - p.y, 0);  // device rows run down, slide rows up
    };
    for (const acgs::Stroke& stroke : collector.strokes()) {
        const std::size_t count = stroke.points.size();
        // A closed stroke of 4 points has 4 segments, the last running from point 3 back to point
        // 0 through the modulo below. An open one has 3. A closed stroke of 2 points gets 1, so
        // its line is not drawn twice, and an empty stroke gets 0 instead of wrapping the unsigned
        // count.
        const std::size_t segments = stroke.closed && count > 2 ? count : count - (count > 0 ? 1 : 0);
        for (std::size_t i = 0; i < segments; ++i) {
            const AcGePoint3d a = dot(stroke.points[i]), b = dot(stroke.points[(i + 1) % count]);
            // A slide colour is one byte, so larger values become 7; a bare cast would turn 256
            // into 0.
            const auto color = static_cast<std::uint8_t>(stroke.color > 255 ? 7 : stroke.color);
            // A segment for which clipping returns nothing adds no vector.
            if (auto vector = pv::slide::ClippedVector(slide, a.x, a.y, b.x, b.y, color))
                slide.vectors.push_back(*vector);
        }
    }
    return slide;
}

}  // namespace

void mslideCommand() {
    ACHAR buffer[1024];
    if (acedGetString(1, "Enter slide file name: ", buffer, sizeof buffer) != RTNORM) return;
    std::string name = trim(buffer);
    if (name.empty()) return;
    // The extension is added only when none was typed, so another one is kept.
    if (pv::path::Extension(name).empty()) name += ".sld";
    const pv::slide::Slide slide = slideOfView(workingDb());
    if (const int error = pv::win32::ReplaceFileAtomically(pv::path::ToNative(name), pv::slide::Encode(slide));
        error != 0) {
        acutPrintf("Cannot write slide \"%s\": %s\n", name.c_str(), std::strerror(error));
        return;
    }
    // Counts the vectors left after clipping, not the entities drawn.
    acutPrintf("Slide of %d vector(s) written to \"%s\".\n", static_cast<int>(slide.vectors.size()), name.c_str());
}

}  // namespace aced::commands
