#pragma once
// Which way up a section stands on an arc: one stance for the whole arc, read from its
// shape, whichever end it is drawn from.

#include "acdbgeom/arc.h"
#include "acge/vector3d.h"

namespace pventities {

// The unit vector, square to the arc at its start, that a section's top faces there. The
// section stands at the arc's middle as on a short bar there, square to the tangent and
// as near the world's up (+Z of the arc's coordinates) as that allows, and keeps that
// stance all along: the start's is the middle's turned back about the arc's axis. An
// arch, its middle over its centre, stands its top away from the centre; a sag, its
// middle under it, towards it; a level arc upright. An arc whose middle runs upright (a
// bow standing on its side) stands as an arch.
AcGeVector3d ArcSectionUp(const AcDbArc& arc);

}  // namespace pventities
