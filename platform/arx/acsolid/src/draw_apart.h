#pragma once
// A shape's drawing made in a child process of its own, for shapes whose meshing the
// kernel may spend without end on (draw_budget.h): the child draws into a record and
// sends it back; a child that has not answered when its time is up is stopped, so
// neither the time nor the memory it took stays with the program. Its time is processor
// time, which a busy machine does not shorten: the same shapes are drawn in full under
// any load.

#include <functional>

#include "draw_budget.h"

namespace acsolid_detail {

enum class DrawnApart {
    kDrawn,  // the record holds the drawing
    kTooLarge,  // the drawing had more triangles than a drawing is given
    kFailed,  // no answer in time, or none at all (no child, a kernel failure)
};

// Runs draw in a child process (the caller's memory as it stands, copied on write) and
// takes its record back. draw answers false when the drawing passed a limit. The child is
// stopped once it has taken `seconds` of processor time, or `wallSeconds` have passed.
DrawnApart drawApart(const std::function<bool(RecordedDrawing&)>& draw, RecordedDrawing& drawing, int seconds,
                     int wallSeconds);

}  // namespace acsolid_detail
