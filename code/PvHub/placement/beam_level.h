#pragma once

#include <optional>

class AcDbCurve;
class CLHeightDlg;
class CString;

namespace pvhub {

// The level a level bar's text stands for: its leading number with its decimals ("3300.6",
// "3300mm" is 3300). None for a text that does not begin with a finite number ("abc", "",
// "inf", "nan", "1e999"): no level that a drawing could not keep reaches a member, and a
// text that is no level is not taken for 0.
std::optional<double> LevelOfText(const CString& text);

// The level of one of a level bar's texts; when it is none, the command line says so
// ("\n柱参数错误! 底标高"abc"不是数值! 请修改参数重新布置柱!", with the member and the
// level's name given) and the member is not to be made.
std::optional<double> ReadBarLevel(const CString& text, const char* member, const char* levelName);

// Whether the beam bar's text gives the beams a level: "随线" or a number; when not, the
// command line says so (as ReadBarLevel) and no beam is to be made.
bool BeamLevelReadable(CLHeightDlg& levels);

// Puts a beam's path at the level of the beam bar's text: a line's two ends, or an
// arc's centre, get that z. "随线" keeps the path's own heights; other curves stay as
// they are, and so does every path when the text gives no level.
void ApplyBeamLevel(AcDbCurve& path, const CString& topText);

}  // namespace pvhub
