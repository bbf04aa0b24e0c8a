#pragma once
// Texts of the object attribute helpers.

namespace pv::attribplus {

// The attribute path that stands for a concrete wall, its folder and its fixed
// wall thickness (the value of "AM_QtThickness").
inline constexpr char kWallAttPath[] = "Q0";
inline constexpr char kWallDetailPath[] = "建筑\\墙体\\砼墙";
inline constexpr double kWallThickness = 0.01;

// The keys of an item's upper height, in the order they are tried.
inline constexpr const char* kUpHeightKeys[] = {
    "LE_XlpBuildHeight", "LE_YpBuildHeight",  "LE_LyqBuildHeight", "LE_XbqBuildHeight", "LE_BuildHeight",
    "LE_DbqBuildHeight", "LE_PdxBuildHeight", "LE_PdgBuildHeight", "LE_PdpBuildHeight", "LE_SbBuildHeight",
    "LE_CzBuildHeight",  "LE_KgBuildHeight",  "LE_QtBuildHeight",
};

}  // namespace pv::attribplus
