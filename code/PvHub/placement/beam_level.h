#pragma once
// The levels typed into the level bars and the member panel: how a text is read as a
// level, which levels are refused, and how a beam's path is put at its level.

#include <optional>

#include "PvEntities/ModelBound.h"

class AcDbCurve;
class CLHeightDlg;
class CString;

namespace pvhub {

// Levels farther from 0 than the model's bound (ModelBound.h) lie beyond any building,
// and every message that refuses one says so in the bound's words.
constexpr double kLevelBound = pventities::kModelBound;
inline constexpr const char* kBeyondLevelBound = pventities::kBeyondModelBound;
bool LevelWithinBound(double level);

enum class LevelFault { kNone, kNotNumber, kBeyondBound };
struct LevelReading {
    double level = 0.0;  // meant only when there is no fault
    LevelFault fault = LevelFault::kNotNumber;
};

// The level a level text stands for: its leading number with its decimals ("3300.6",
// "3300mm" is 3300). A text that does not begin with a finite number ("abc", "", "inf",
// "nan", "1e999") is no number, never level 0; a number beyond kLevelBound is refused too.
LevelReading ReadLevelText(const CString& text);
// The level of ReadLevelText when the text gives one.
std::optional<double> LevelOfText(const CString& text);

// The level of one of a level bar's texts; when it is none, the command line says why
// ("\n柱参数错误! 底标高"abc"不是数值! 请修改参数重新布置柱!", or "...超出±1000000mm!...",
// with the member and the level's name given) and the member is not to be made.
std::optional<double> ReadBarLevel(const CString& text, const char* member, const char* levelName);

// Whether the beam bar's text gives the beams a level: "随线" or a number; when not, the
// command line says so (as ReadBarLevel) and no beam is to be made.
bool BeamLevelReadable(CLHeightDlg& levels);

// Puts a beam's path at the level of the beam bar's text: a line's two ends, or an
// arc's centre, get that z. "随线" keeps the path's own heights; other curves stay as
// they are, and so does every path when the text gives no level.
void ApplyBeamLevel(AcDbCurve& path, const CString& topText);

}  // namespace pvhub
