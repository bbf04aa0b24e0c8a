#pragma once

class AcDbCurve;
class CString;

namespace pvhub {

// Puts a beam's path at the level of the beam bar's text: a line's two ends, or an
// arc's centre, get that z. "随线" keeps the path's own heights; other curves stay as
// they are. The level keeps its decimals ("3300.6" is 3300.6); a text that does not
// begin with a number is level 0.
void ApplyBeamLevel(AcDbCurve& path, const CString& topText);

}  // namespace pvhub
