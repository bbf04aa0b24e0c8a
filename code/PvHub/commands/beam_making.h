#pragma once
// The beams every beam command makes: the current attribute's kind along a copy of a
// path, at the level of the beam bar when one is given.

#include <functional>

#include "acdb/object_id.h"
#include "mfc/cstring.h"

class AcDbCurve;
class CLHeightDlg;

namespace pvhub {

class PlacementFrame;

// Beams sit on their path by the middle of the section's top.
constexpr short kBeamTopMiddle = 3;

AcDbObjectId MakeBeam(const CString& attName, const AcDbCurve& path, CLHeightDlg* levels, PlacementFrame& frame);

// A member made by make along a copy of each entity of the list that opens as a curve,
// in order; the others are passed over, and so are members make refuses (a null id).
// The entities stay as they are.
AcDbObjectIdArray MakeMembersAlongCopies(const AcDbObjectIdArray& curveIds,
                                         const std::function<AcDbObjectId(const AcDbCurve&)>& make);

// A beam along each of the curves, in order; entities that do not open as curves, and
// beams refused, are passed over. The curves stay as they are.
AcDbObjectIdArray MakeBeamsAlong(const AcDbObjectIdArray& curveIds, const CString& attName, CLHeightDlg* levels,
                                 PlacementFrame& frame);

}  // namespace pvhub
