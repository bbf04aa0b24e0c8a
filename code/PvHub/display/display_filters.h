#pragma once
// The layer and type filters of the display commands.

namespace pvhub {

inline constexpr const char* kSteelTypes = "PVSTEELDATA,PVPROFILEDBAR,PVSTEELPLATE,PVSTEELNODE";
inline constexpr const char* kAxisLayers = "PV_轴线,PV_轴线标注";
inline constexpr const char* kCoordinateType = "PVCOORDINATE";
inline constexpr const char* kGuideLayer = "PV_立面辅助线";
inline constexpr const char* kGuideTypes = "LINE,ARC";
inline constexpr const char* kGridLayer = "PV_轴线";
inline constexpr const char* kGuideLinetype = "PV_DASHLINE";
inline constexpr const char* kElevationUcs = "users_limianucs";

}  // namespace pvhub
