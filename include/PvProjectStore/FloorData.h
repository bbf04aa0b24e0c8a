#pragma once
// The floor table of the project file, the floor levels derived from it and the
// per-project material and bolt defaults of "czsz.ini".

#include <functional>

#include "PvProjectStore/Records.h"
#include "PvProjectStore_export.h"
#include "mfc/arrays.h"

class PVPROJECTSTORE_EXPORT CIFloorData {
public:
    CIFloorData() = delete;

    static FloorInfoArray m_FloorInfos;  // the floor cache

    // A height within this of a floor's level lies on that level (mm): the rounding of
    // points worked out in the drawing (an arc's centre from three points, a solid's
    // lowest vertex), so that a member standing on a level is filed under, and shown
    // on, the floor it stands on, whichever way it faces.
    static constexpr double kLevelTolerance = 0.01;

    // The project's floors in the cache while the scope lasts, released on every way
    // out of it (a refusal, a break, a fault): what a walk over the drawing that asks
    // objects their floors reads.
    class CacheScope {
    public:
        CacheScope() { CacheAllFloorInfo(); }
        ~CacheScope() { ReleasCacheOfFloorInfo(); }
        CacheScope(const CacheScope&) = delete;
        CacheScope& operator=(const CacheScope&) = delete;
    };

    static bool GetAllFloorInfo(FloorInfoArray& floors);
    // Replaces the floor table; the records get their cleaned names and indexes.
    static bool SetAllFloorInfo(FloorInfoArray& floors);
    static bool CacheAllFloorInfo();
    static bool ReleasCacheOfFloorInfo();
    static bool DeleteFloorInfo(FloorInfoArray& floors);
    static bool GetFloorInfo(const CString& name, FloorItemInfo& info);
    static FloorItemInfo* FindFloorbyFloorName(const CString& name);
    // The floor whose level (less kLevelTolerance) is at or below the height and whose
    // top (less kLevelTolerance) is above it; below the lowest floor the lowest, above
    // the highest the highest; false for an empty cache or a height in a gap.
    static bool GetFloorInfoByHeight(const double& height, const FloorItemInfo*& floor);
    // The floor that holds a member's centre line from low to high: `floor` itself when
    // it does (its level and top both count as inside, within kLevelTolerance, the
    // lowest floor reaching down and the highest up without end), else the first floor
    // of the cache that does; `floor` stays as it is and the answer is false when none
    // does (a line through several floors).
    static bool PreferFloorHolding(double low, double high, const FloorItemInfo*& floor);
    // A member's centre line from its lowest to its highest point (mm), and its foot: the
    // lowest point of the line it is drawn along, read only when no one floor holds the
    // centre line (false when it cannot be had).
    struct MemberLine {
        double low = 0, high = 0;
        std::function<bool(double& foot)> foot;
    };
    // The floor an object is filed under, for every reader of its floor: the floor that
    // holds its solid's lowest point, unless it is a member (`line` not null) and another
    // floor holds its whole centre line (PreferFloorHolding) or, where no one floor does,
    // its foot. Null for an empty cache or a height in a gap.
    static const FloorItemInfo* FiledFloor(double solidLow, const MemberLine* line);
    // "a,b" (a range) or "x/y/z" (a list) into single floor names.
    static bool ExtractFloor(const CString& selection, CStringArray& floors, CString* message);
    static bool GetFloorLeves(const CString& name, FloorInfoStruct& info);
    static bool GetFloorLeves(const CString& selection, double*& levels, CString*& names, int& count,
                              double& floorHeight);
    static bool GetTopLevel(CString& recordName, CString& floorName, double& level, double& floorHeight);
    static bool GetBotLevel(CString& recordName, CString& floorName, double& level, double& floorHeight);
    static bool GetGJCZInfo(const CString& kind, CString& material);
    static bool GetGJDJInfo(CString& boltType, CString& boltGrade);
    static bool GetAllGJCZInfo(CStringArray& kindsAndMaterials);
};
