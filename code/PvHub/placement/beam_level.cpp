/*
 * Reads levels typed as text and sets beam paths to them. ReadLevelText does the parsing and the
 * range check; LevelOfText wraps it silently, while ReadBarLevel prints the reason for a refusal
 * on the command line. BeamLevelReadable tests a bar's top level, and ApplyBeamLevel leaves the
 * path alone when its text gives no usable level.
 */
#include "beam_level.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acrx/acut.h"
#include "level_bars.h"
#include "mfc/cstring.h"

namespace pvhub {

namespace {

AcGePoint3d AtLevel(AcGePoint3d point, double level) {
    point.z = level;
    return point;
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The length of the decimal number the text begins with (blanks, sign, digits with one
// point, exponent); 0 when it begins with none. Words ("inf", "nan") and hexadecimal
// forms are no numbers here.
std::size_t LeadingNumberLength(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t digits = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) ++digits;
    if (at < text.size() && text[at] == '.')
        for (++at; at < text.size() && IsDigit(text[at]); ++at) ++digits;
    // One digit on either side of the point is enough, so ".5" and "5." are numbers while "-" and
    // "." are not.
    if (digits == 0) return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        // Looks ahead without moving at, so an exponent with no digits is left out: "3e+" has
        // length 1 and reads as 3, "3e+2" has length 4.
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent])) {
            at = exponent;
            while (at < text.size() && IsDigit(text[at])) ++at;
        }
    }
    return at;
}

}  // namespace

// The bound itself is allowed, and so is its negative.
bool LevelWithinBound(double level) { return std::abs(level) <= kLevelBound; }

LevelReading ReadLevelText(const CString& text) {
    LevelReading reading;
    const std::string number = text.str().substr(0, LeadingNumberLength(text.str()));
    if (number.empty()) return reading;
    // Gets only the measured prefix, so "12.5mm" reads as 12.5, and "0x10" as 0 rather than as
    // hexadecimal 16.
    const double level = std::strtod(number.c_str(), nullptr);
    // A huge exponent such as "1e999" overflows to infinity and is turned away like a text without
    // a number.
    if (!std::isfinite(level)) return reading;
    reading.level = level;
    reading.fault = LevelWithinBound(level) ? LevelFault::kNone : LevelFault::kBeyondBound;
    return reading;
}

std::optional<double> LevelOfText(const CString& text) {
    const LevelReading reading = ReadLevelText(text);
    if (reading.fault != LevelFault::kNone) return std::nullopt;
    return reading.level;
}

std::optional<double> ReadBarLevel(const CString& text, const char* member, const char* levelName) {
    const LevelReading reading = ReadLevelText(text);
    if (reading.fault == LevelFault::kNone) return reading.level;
    const char* why = reading.fault == LevelFault::kNotNumber ? "不是数值" : kBeyondLevelBound;
    acutPrintf("\n%s参数错误! %s\"%s\"%s! 请修改参数重新布置%s!", member, levelName, text.GetString(), why, member);
    return std::nullopt;
}

bool BeamLevelReadable(CLHeightDlg& levels) {
    const CString text = levels.GetTopText();
    // The follow-path choice is accepted before any parsing, so it prints no message.
    return text == kFollowPath || ReadBarLevel(text, "梁", "顶标高").has_value();
}

void ApplyBeamLevel(AcDbCurve& path, const CString& topText) {
    if (topText == kFollowPath) return;
    const std::optional<double> level = LevelOfText(topText);
    if (!level) return;
    // Both ends of a line get the same level, so a sloping line becomes flat; an arc is moved
    // through its centre, keeping radius and angles. Other curves stay unchanged.
    if (auto* line = AcDbLine::cast(&path)) {
        line->setStartPoint(AtLevel(line->startPoint(), *level));
        line->setEndPoint(AtLevel(line->endPoint(), *level));
    } else if (auto* arc = AcDbArc::cast(&path)) {
        arc->setCenter(AtLevel(arc->center(), *level));
    }
}

}  // namespace pvhub
