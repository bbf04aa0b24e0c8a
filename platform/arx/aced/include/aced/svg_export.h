#pragma once
// A picture of the drawing: what the visible model-space entities draw (lines, arcs,
// circles, polylines, text, mesh edges), projected in a plan or an isometric view
// (from the south-east, above), written as an SVG file.

#include <string>

#include "acrx/error_status.h"

class AcDbDatabase;

namespace aced {

enum class SvgView { kPlan, kIsometric };

// The SVG text of the drawing. Colours are the entities' (by layer resolved); white
// prints black on the white page. An entity that draws a point or text beyond 1e36
// drawing units from the origin (or not finite) is left out whole, as no viewer could
// draw the picture: entitiesLeftOut, when given, counts them.
std::string drawingSvg(AcDbDatabase* database, SvgView view, int* entitiesLeftOut = nullptr);
// Writes it to a file (replaced whole); eFileAccessErr when it cannot be written.
Acad::ErrorStatus exportSvg(AcDbDatabase* database, SvgView view, const char* fileName, int* entitiesLeftOut = nullptr);

}  // namespace aced
