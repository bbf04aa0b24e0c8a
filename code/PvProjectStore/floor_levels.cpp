// Floor selections and the levels derived from the floor table.

#include <cmath>
#include <cstdlib>
#include <vector>

#include "PvProjectStore/FloorData.h"
#include "project_nodes.h"

namespace {

// One row of the derived table.
struct LevelRow {
    // The record's name may be a whole selection such as "2,4", which then gives three rows with
    // the floor names "2", "3" and "4". Level and height texts are the record's own, repeated in
    // each of its rows; only the last field is computed per floor.
    CString recordName;
    CString floorName;
    CString levelText;
    CString heightText;
    double level = 0;
};

// Compares names as numbers, so "1" and "1.0" are the same floor; a name that does not start with
// a number counts as 0.
bool SameFloorNumber(const CString& a, const CString& b) { return std::fabs(std::atof(a) - std::atof(b)) < 1e-7; }

// Rows of every floor the records name, sorted by floor number (stable), with levels
// stacked from the floor of record "1"; empty when there is no such floor.
std::vector<LevelRow> DerivedTable() {
    FloorInfoArray floors;
    CIFloorData::GetAllFloorInfo(floors);
    std::vector<LevelRow> rows;
    for (const FloorItemInfo* floor : floors) {
        CStringArray names;
        // A record whose name is no valid selection, such as "5,2", adds no rows and does not stop
        // the others.
        if (!CIFloorData::ExtractFloor(floor->m_strName, names, nullptr)) continue;
        for (INT_PTR at = 0; at < names.GetSize(); ++at)
            rows.push_back({floor->m_strName, names[at], pv::project::FormatG(floor->m_dLevel),
                            pv::project::FormatG(floor->m_dFloorHeight), 0});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const LevelRow& a, const LevelRow& b) {
        return !SameFloorNumber(a.floorName, b.floorName) && std::atof(a.floorName) < std::atof(b.floorName);
    });
    // The base must be a record named exactly "1". A record "1,3" does not serve, although it
    // covers floor 1, and the table is then empty.
    std::size_t base = 0;
    while (base < rows.size() && rows[base].recordName != "1") ++base;
    if (base == rows.size()) return {};
    rows[base].level = std::atof(rows[base].levelText);
    // Going down, a floor lies its own height below the one above it, except that record "0" is
    // pinned to level 0. The loop starts just under the base and does nothing when the base is the
    // first row.
    for (std::size_t at = base; at-- > 0;)
        rows[at].level = rows[at].recordName == "0" ? 0 : rows[at + 1].level - std::atof(rows[at].heightText);
    // Going up, a floor starts where the one below ends. With record "1" at level 0 and height 4.2
    // and record "2,4" of height 3, floors 2, 3 and 4 get 4.2, 7.2 and 10.2; the level stored for
    // "2,4" is not used.
    for (std::size_t at = base + 1; at < rows.size(); ++at)
        rows[at].level = rows[at - 1].level + std::atof(rows[at - 1].heightText);
    return rows;
}

void Report(CString* message, const CString& text) {
    if (message) *message = text;
}

}  // namespace

// Turns a selection into single floor names: "2,5" is a range and gives 2, 3, 4 and 5, while
// "1/3/5" is a list and gives those three. The output is filled only on success, and the message
// is optional and stays empty for some refusals, such as a blank text.
bool CIFloorData::ExtractFloor(const CString& selection, CStringArray& floors, CString* message) {
    floors.RemoveAll();
    if (message) message->Empty();
    CString text = selection;
    text.Trim();
    if (text.IsEmpty()) return false;
    // Full-width commas count as range commas, while "、" and the backslash become decimal points,
    // so "1、5" is the single floor "1.5". This must come before the split, which knows only "/"
    // and ",".
    text.Replace("，", ",");
    text.Replace("、", ".");
    text.Replace("\\", ".");
    CStringArray tokens;
    int start = 0;
    for (CString token = text.Tokenize("/,", start); start >= 0; token = text.Tokenize("/,", start))
        if (!token.IsEmpty()) tokens.Add(token);
    // A comma anywhere makes the text a range, which needs exactly two ends. They are read as
    // whole numbers, so "1.5,3" gives 1, 2 and 3.
    if (text.Find(',') >= 0) {
        if (tokens.GetSize() != 2) return false;
        const int first = std::atoi(tokens[0]);
        const int last = std::atoi(tokens[1]);
        CString reason;
        if (first == last) {
            reason.Format("%d层名重复", first);
            Report(message, reason);
            return false;
        }
        if (last < first) {
            Report(message, "最小层需在前");
            return false;
        }
        for (int floor = first; floor <= last; ++floor) {
            CString name;
            name.Format("%d", floor);
            floors.Add(name);
        }
        return true;
    }
    // Only the first name is held to be the smallest: "1/5/3" passes and keeps its order, "3/1" is
    // refused. Repeats are found by value, so "1/1.0" is refused as well. A single name skips
    // these checks.
    if (text.Find('/') >= 0 && tokens.GetSize() > 1) {
        double smallest = std::atof(tokens[0]);
        for (INT_PTR i = 0; i < tokens.GetSize(); ++i) {
            const double value = std::atof(tokens[i]);
            smallest = std::min(smallest, value);
            for (INT_PTR j = i + 1; j < tokens.GetSize(); ++j) {
                if (std::fabs(value - std::atof(tokens[j])) < 0.0001) {
                    CString reason;
                    reason.Format("层%g重复", value);
                    Report(message, reason);
                    return false;
                }
            }
        }
        if (std::atof(tokens[0]) > smallest) {
            Report(message, "最小层需在前");
            return false;
        }
    }
    floors.Append(tokens);
    return true;
}

// Finds a single floor by the exact text of its name, even inside a range record, and gives its
// stacked level, not the one stored in the table. It fails for every name when there is no record
// "1".
bool CIFloorData::GetFloorLeves(const CString& name, FloorInfoStruct& info) {
    for (const LevelRow& row : DerivedTable()) {
        if (row.floorName == name) {
            info.m_strRecordName = row.recordName;
            info.m_strFloorName = row.floorName;
            info.m_dLevel = row.level;
            info.m_dFloorHeight = std::atof(row.heightText);
            return true;
        }
    }
    return false;
}

// The arrays passed in are freed with delete[], so they must be null or come from an earlier call;
// the caller owns the new ones. On a false result they are left alone and only the count is reset.
bool CIFloorData::GetFloorLeves(const CString& selection, double*& levels, CString*& names, int& count,
                                double& floorHeight) {
    count = 0;
    std::vector<double> foundLevels;
    std::vector<CString> foundNames;
    // A plain name takes the level stored in its record; a selection takes stacked levels, one for
    // each floor it covers.
    if (selection.Find(',') < 0 && selection.Find('/') < 0) {
        FloorItemInfo floor;
        if (!GetFloorInfo(selection, floor)) return false;
        foundLevels.push_back(floor.m_dLevel);
        foundNames.push_back(floor.m_strName);
        floorHeight = floor.m_dFloorHeight;
    } else {
        for (const LevelRow& row : DerivedTable()) {
            if (row.recordName != selection) continue;
            foundLevels.push_back(row.level);
            foundNames.push_back(row.floorName);
            floorHeight = std::atof(row.heightText);
        }
    }
    // A selection that matches no record also gets here: the result is true with a count of 0, and
    // the floor height keeps the caller's value.
    delete[] levels;
    delete[] names;
    count = static_cast<int>(foundLevels.size());
    levels = new double[foundLevels.size()];
    names = new CString[foundNames.size()];
    std::copy(foundLevels.begin(), foundLevels.end(), levels);
    std::copy(foundNames.begin(), foundNames.end(), names);
    return true;
}

// The last row has the highest floor number. Its level is that of the floor's underside, so the
// top of the building is level plus floor height.
bool CIFloorData::GetTopLevel(CString& recordName, CString& floorName, double& level, double& floorHeight) {
    const std::vector<LevelRow> rows = DerivedTable();
    if (rows.empty()) return false;
    const LevelRow& top = rows.back();
    recordName = top.recordName;
    floorName = top.floorName;
    level = top.level;
    floorHeight = std::atof(top.heightText);
    return true;
}

// Answers from the record named "0" alone, with its stored level instead of a stacked one, and
// fails when there is none.
bool CIFloorData::GetBotLevel(CString& recordName, CString& floorName, double& level, double& floorHeight) {
    FloorItemInfo floor;
    if (!GetFloorInfo("0", floor)) return false;
    recordName = floor.m_strName;
    floorName = floor.m_strName;
    level = floor.m_dLevel;
    floorHeight = floor.m_dFloorHeight;
    return true;
}

// Searches the cache, so CacheAllFloorInfo must have run; with an empty cache nothing is found.
// The result points to the cache's own entry, not to a copy.
bool CIFloorData::GetFloorInfoByHeight(const double& height, const FloorItemInfo*& floor) {
    floor = nullptr;
    // A height on a level within the rounding belongs to the floor above that level.
    const double raised = height + kLevelTolerance;
    const FloorItemInfo* lowest = nullptr;
    const FloorItemInfo* highest = nullptr;
    for (const FloorItemInfo* candidate : m_FloorInfos) {
        // The lower end belongs to the floor and the upper end does not: with floors 0 to 3 and 3
        // to 6, a height of 3 falls on the second.
        if (candidate->m_dLevel <= raised && raised < candidate->m_dLevel + candidate->m_dFloorHeight) {
            floor = candidate;
            return true;
        }
        if (!lowest || candidate->m_dLevel < lowest->m_dLevel) lowest = candidate;
        if (!highest || candidate->m_dLevel > highest->m_dLevel) highest = candidate;
    }
    // No floor spans the height here. Below all floors the lowest takes it and above them the
    // highest; a height in a gap between two floors gets none, and the result is false.
    if (lowest && raised < lowest->m_dLevel)
        floor = lowest;
    else if (highest && raised > highest->m_dLevel)
        floor = highest;
    return floor != nullptr;
}

namespace {

// Whether the floor holds the heights from low to high, both ends inside within the
// rounding; the lowest floor of the cache reaches down and the highest up without end,
// as the height lookup has them.
bool FloorHolds(const FloorItemInfo& floor, double low, double high, const FloorInfoArray& floors) {
    // Both flags stay true when the cache holds a single floor, which then holds any range.
    bool lowest = true, highest = true;
    for (const FloorItemInfo* other : floors) {
        if (other->m_dLevel < floor.m_dLevel) lowest = false;
        if (other->m_dLevel > floor.m_dLevel) highest = false;
    }
    const double tolerance = CIFloorData::kLevelTolerance;
    return (lowest || floor.m_dLevel <= low + tolerance) &&
           (highest || high <= floor.m_dLevel + floor.m_dFloorHeight + tolerance);
}

}  // namespace

// The floor passed in is tried first, because a range lying on a shared level fits both
// neighbours: low = high = 3 fits 0 to 3 as well as 3 to 6. If no floor holds the range, the
// pointer is left as it was.
bool CIFloorData::PreferFloorHolding(double low, double high, const FloorItemInfo*& floor) {
    if (floor != nullptr && FloorHolds(*floor, low, high, m_FloorInfos)) return true;
    for (const FloorItemInfo* candidate : m_FloorInfos) {
        if (FloorHolds(*candidate, low, high, m_FloorInfos)) {
            floor = candidate;
            return true;
        }
    }
    return false;
}

// A member whose centre line crosses a level stands on the floor of its foot: a column
// or brace leaning into the floor above, whose square-cut foot dips under its level, and
// an arch drawn standing on a level, whose centroid and steel turn under its feet; a sag
// hung from a level has its foot at its lowest point, in the floor below.
const FloorItemInfo* CIFloorData::FiledFloor(double solidLow, const MemberLine* line) {
    const FloorItemInfo* floor = nullptr;
    if (!GetFloorInfoByHeight(solidLow, floor)) return nullptr;
    if (line == nullptr || PreferFloorHolding(line->low, line->high, floor)) return floor;
    // With floors 0 to 3, 3 to 6 and 6 to 9, a centre line from 3 to 7 fits none of them. If the
    // solid dips to 2.9 the first lookup gave the lowest floor, but the foot at 3 files the member
    // on the second. Without a usable foot the floor of the solid's low point stands.
    double foot = 0;
    const FloorItemInfo* stood = nullptr;
    if (line->foot && line->foot(foot) && GetFloorInfoByHeight(foot, stood)) return stood;
    return floor;
}
