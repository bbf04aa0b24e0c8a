#pragma once

class AcDbCurve;
class CString;

namespace pvhub {

// The level a level bar's text stands for: its leading number with its decimals; 0 for a
// text that does not begin with a finite number ("abc", "inf", "nan"), so no level that
// a drawing could not keep reaches a member.
double LevelOfText(const CString& text);

// Puts a beam's path at the level of the beam bar's text: a line's two ends, or an
// arc's centre, get that z. "随线" keeps the path's own heights; other curves stay as
// they are. The level is LevelOfText's.
void ApplyBeamLevel(AcDbCurve& path, const CString& topText);

}  // namespace pvhub
