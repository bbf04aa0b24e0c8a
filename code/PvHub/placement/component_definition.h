#pragma once
// The attribute definition of a component from the modelling commands: the dialog, and
// after its attributes are saved, the members of the component already placed brought
// up to them.

#include "mfc/cstring.h"

namespace pvhub {

// Shows the attribute definition dialog of the component at the path below the
// speciality ("梁\主梁\GL-1"). When it saves the attributes, every placed member of the
// component takes them: a member whose section changed gets the new one, and its
// nodes are placed again on it. Attributes that name a section the catalogue lacks,
// for a component that had one, are put back as they were after "截面规格号不存在";
// so are attributes naming a section that a member of the component along an arc or a
// polyline cannot be swept with (a tapered one, or one the curve is too tight for),
// after a message naming each such member.
// True when the attributes were saved and kept.
bool DefineComponentAttributes(const CString& path);

}  // namespace pvhub
