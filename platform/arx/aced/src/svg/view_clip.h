#pragma once
// The part of a picture's strokes and texts that lies between the current view's
// clipping planes: what the window shows of a clipped view.

#include <vector>

#include "acgs/stroke_collector.h"

namespace aced {

// Every segment is cut at the planes that are on; a stroke that leaves the slab and
// comes back is split. A closed stroke cut open is drawn open.
std::vector<acgs::Stroke> clipStrokes(const std::vector<acgs::Stroke>& strokes);
std::vector<acgs::Label> clipLabels(const std::vector<acgs::Label>& labels);

}  // namespace aced
