/*
 * Defines the runtime class data of the axis line and arc and registers both during static
 * initialisation.
 */
#include "PvToolbox/AxisEntities.h"

ACRX_DXF_DEFINE_MEMBERS(BdObAxisLine, AcDbLine, 0, 0, 0, AxisLine, PvToolbox)
ACRX_DXF_DEFINE_MEMBERS(BdObAxisArc, AcDbArc, 0, 0, 0, AxisArc, PvToolbox)

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    BdObAxisLine::rxInit();
    BdObAxisArc::rxInit();
    return true;
}();

}  // namespace
