#pragma once
// Captions and keys of attributes that the modelling dialogs name directly.

#include <iterator>

namespace pv::attnames {

// The room an object belongs to.
inline constexpr char kRoomCaption[] = "对应房间";
inline constexpr char kRoomKey[] = "AM_Room";

// Decoration kinds of a room, captions and keys in the same order.
inline constexpr const char* kDecorationCaptions[] = {"踢脚线", "墙裙", "内墙面", "楼地面", "天棚"};
inline constexpr const char* kDecorationKeys[] = {"AM_TiJiao", "AM_QiangQun", "AM_NeiQiangMian", "AM_LouDiMian",
                                                  "AM_TianPeng"};
inline constexpr char kDecorationGroupCaption[] = "装饰";
inline constexpr char kRoomGroupCaption[] = "房间";
inline constexpr const char* kRoomDecorationList[] = {"房间", "踢脚线", "墙裙", "内墙面", "楼地面", "天棚"};

// A precast slab and its parameter names.
inline constexpr char kPrecastSlabCaption[] = "预制板";
inline constexpr const char* kPrecastSlabParams[] = {"picName", "index", "length", "width", "AM_BThickness", "volumn"};

inline constexpr char kUserDefKey[] = "AM_UserDefKey";
inline constexpr char kWallThicknessKey[] = "AM_QtThickness";

static_assert(std::size(kDecorationCaptions) == std::size(kDecorationKeys));

}  // namespace pv::attnames
