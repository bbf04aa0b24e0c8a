// Level texts ("3000", "F3+500") and the floors they refer to.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "PvHub/DispGlobaFun.h"
#include "PvProjectStore/FloorData.h"
#include "PvSysStore/ComPar.h"
#include "disp_messages.h"
#include "placement/beam_level.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A dot neither first nor last, with a digit on both sides.
bool IsDotBetweenDigits(const std::string& text, std::size_t at) {
    return at > 0 && at + 1 < text.size() && IsDigit(text[at - 1]) && IsDigit(text[at + 1]);
}

bool IsPlainLevel(const std::string& text) {
    bool digits = false;
    int dots = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits = true;
        } else if (c == '.') {
            if (++dots > 1 || !IsDotBetweenDigits(text, i)) return false;
        } else if (i > 0) {
            return false;  // after the first byte only digits and one dot
        }
    }
    // A lone sign is no number.
    return digits;
}

// The separator between floor number and offset of "F<floor><sign><offset>";
// npos when there is none the form allows.
std::size_t FloorSeparator(const std::string& text) {
    std::size_t first = text.find('+');
    if (first == std::string::npos) first = text.find('-');
    if (first == std::string::npos) return std::string::npos;
    if (first == 1) {
        // The floor number carries a sign of its own.
        std::size_t next = text.find('-', 2);
        if (next == std::string::npos) next = text.find('+', 2);
        return next;
    }
    if (text[first] == '+' && first + 1 == text.size()) return std::string::npos;
    return first;
}

bool FloorLevelDotsAllowed(const std::string& text, std::size_t separator) {
    std::size_t before = 0;
    std::size_t after = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '.') continue;
        if (!IsDotBetweenDigits(text, i)) return false;
        (i < separator ? before : after) += 1;
    }
    if (before + after > 2) return false;
    return before + after < 2 || (before == 1 && after == 1);
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The storeys a, a + 1, ... up to b of a range "a,b" stand one above the other; the
// step from a to the floor number, when the range holds it. The step is worked out, not
// counted up to: a range "1,1e12" answers at once, and one whose ends are not finite
// numbers ("1,inf") holds no floor.
std::optional<double> StepInRange(double low, double high, double floor) {
    if (!std::isfinite(low) || !std::isfinite(high) || !std::isfinite(floor)) return std::nullopt;
    const double step = std::nearbyint(floor - low);
    if (step < 0 || low + step > high || std::abs(floor - (low + step)) >= 1e-6) return std::nullopt;
    return step;
}

// The level of offset above floor number floor in one floor record, if the record
// names that floor. A range other than "a,b" names none.
bool LevelInRecord(const FloorItemInfo& record, double floor, double offset, double& level) {
    const std::string name = record.m_strName.str();
    if (name.find(',') != std::string::npos) {
        const std::vector<std::string> range = SplitAt(name, ',');
        if (range.size() != 2) return false;
        const std::optional<double> step = StepInRange(std::atof(range[0].c_str()), std::atof(range[1].c_str()), floor);
        if (!step) return false;
        level = offset + *step * record.m_dFloorHeight + record.m_dLevel;
        return true;
    }
    if (name.find('/') == std::string::npos) {
        if (std::abs(std::atof(name.c_str()) - floor) >= 1e-4) return false;
        level = offset + record.m_dLevel;
        return true;
    }
    for (const std::string& part : SplitAt(name, '/')) {
        if (std::abs(floor - std::atof(part.c_str())) >= 1e-6) continue;
        FloorInfoStruct single;
        CIFloorData::GetFloorLeves(CString(part), single);
        level = single.m_dLevel + offset;
        return true;
    }
    return false;
}

}  // namespace

bool CDispGlobaFun::CheckLevel(const CString& level, double& floor, double& offset, bool& plain) {
    const std::string text = level.str();
    if (text.empty()) return false;
    const char first = text[0];
    if (IsDigit(first) || first == '+' || first == '-') {
        if (!IsPlainLevel(text)) return false;
        floor = 0;
        offset = 0;
        plain = true;
        return true;
    }
    if (first != 'F' && first != 'f') return false;
    plain = false;
    if (text.size() < 4) return false;
    if (!IsDigit(text[1]) && text[1] != '+' && text[1] != '-') return false;
    const std::size_t separator = FloorSeparator(text);
    if (separator == std::string::npos) return false;
    if (!FloorLevelDotsAllowed(text, separator)) return false;
    std::string rest = text;
    rest.erase(separator, 1);
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (!IsDigit(rest[i]) && rest[i] != '.' && rest[i] != '+' && rest[i] != '-') return false;
    }
    floor = std::atof(text.substr(1, separator - 1).c_str());
    offset = std::atof(text.substr(separator).c_str());
    return true;
}

bool CDispGlobaFun::CheckFloorInfo(double& level, double floor, double offset) {
    FloorInfoArray records;
    CIFloorData::GetAllFloorInfo(records);
    bool found = false;
    for (INT_PTR i = 0; i < records.GetSize() && !found; ++i) {
        found = LevelInRecord(*records[i], floor, offset, level);
    }
    CIFloorData::DeleteFloorInfo(records);
    return found;
}

bool CDispGlobaFun::GetLevel(double& level, const CString& text) {
    double floor = 0;
    double offset = 0;
    bool plain = false;
    if (!CheckLevel(text, floor, offset, plain)) {
        pvhub::ShowHubMessage("请按正确格式输入标高信息");
        return false;
    }
    double found = 0;
    if (plain) {
        found = std::atof(text.str().c_str());
    } else if (!CheckFloorInfo(found, floor, offset)) {
        pvhub::ShowHubMessage("请输入正确的楼层编号");
        return false;
    }
    // More digits than a number can hold (four hundred nines) give no level.
    if (!std::isfinite(found)) {
        pvhub::ShowHubMessage("请按正确格式输入标高信息");
        return false;
    }
    if (!pvhub::LevelWithinBound(found)) {
        pvhub::ShowHubMessage((CString("标高") + pvhub::kBeyondLevelBound).GetString());
        return false;
    }
    level = found;
    return true;
}

bool CDispGlobaFun::ConverLevel(double& level, const double offset) {
    FloorItemInfo floor;
    if (!CIFloorData::GetFloorInfo(ComPar.CurFloor, floor)) {
        pvhub::ShowHubMessage("楼层信息错误");
        return false;
    }
    level = std::min(floor.m_dLevel, floor.m_dLevel + floor.m_dFloorHeight) + offset;
    return true;
}
