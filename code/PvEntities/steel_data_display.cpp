// The project's display and snap options and the drawing colour of steel entities.

#include <cstdlib>

#include "PvEntities/SteelData.h"
#include "PvProjectStore/Options.h"
#include "PvToolbox/LayerView.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/cm_color.h"
#include "acdb/gi_world_draw.h"
#include "aced/color_palette.h"

namespace {

const char* const kDisplayOptions = "显示选项";
const char* const kSnapOptions = "构件捕捉设置";

// The option text goes through atoi, so a value that does not start with a number reads as 0 and a
// fraction is cut off: "12.7" gives 12.
int optionValue(const char* folder, const char* key) {
    CString value;
    CIOptions::GetOptionValue(folder, key, value);
    return std::atoi(value.GetString());
}

// Only the value 1 counts as on; 0, 2 or an empty text all read as off.
bool optionOn(const char* folder, const char* key) { return optionValue(folder, key) == 1; }

}  // namespace

bool PvSteelData::IsShowAttName() { return optionOn(kDisplayOptions, "AM_GJMC"); }
bool PvSteelData::IsShowSecSize() { return optionOn(kDisplayOptions, "AM_JMGG"); }
bool PvSteelData::IsShowSecType() { return optionOn(kDisplayOptions, "AM_XGXS"); }
bool PvSteelData::IsShowMaterial() { return optionOn(kDisplayOptions, "AM_XSCZ"); }
bool PvSteelData::IsShowBaseCurve() { return optionOn(kDisplayOptions, "AM_DYJX"); }
bool PvSteelData::IsShowSecMidCurve() { return optionOn(kDisplayOptions, "AM_ZXX"); }
int PvSteelData::GetTextHeight() { return optionValue(kDisplayOptions, "AM_TextHeight"); }
bool PvSteelData::IsOsnapBar() { return optionOn(kSnapOptions, "AM_XGXB"); }
bool PvSteelData::IsOsnapNode() { return optionOn(kSnapOptions, "AM_JDXB"); }

void PvSteelData::SetModeColor(int colorIndex, AcGiWorldDraw* draw, bool halveA, bool withMaterial,
                               const CString& layerName, bool halveB) {
    if (draw == nullptr) return;
    // A by-layer index names no colour of its own, so the layer's index has to replace it before
    // the RGB lookup.
    if (colorIndex == AcDb::kByLayer) colorIndex = CLayerFun::GetLayerColorIndex(layerName);
    const Adesk::UInt32 rgb = acedGetRGB(colorIndex);
    int red = static_cast<int>((rgb >> 16) & 0xFF);
    int green = static_cast<int>((rgb >> 8) & 0xFF);
    int blue = static_cast<int>(rgb & 0xFF);
    // The two flags cancel out: the colour is halved when exactly one is set, and kept at full
    // strength when both or neither are.
    if (halveA != halveB) {
        // The cast drops the fraction, so 255 becomes 127.5 and then 127.
        red = static_cast<int>(red - red * 0.5);
        green = static_cast<int>(green - green * 0.5);
        blue = static_cast<int>(blue - blue * 0.5);
    }
    const AcCmEntityColor color(static_cast<Adesk::UInt8>(red), static_cast<Adesk::UInt8>(green),
                                static_cast<Adesk::UInt8>(blue));
    if (withMaterial) {
        CString name;
        // The name uses the channels after halving, so a dimmed colour asks for a different
        // material: 255,0,0 gives Mat25500, its halved form Mat12700.
        name.Format("Mat%d%d%d", red, green, blue);
        const AcDbObjectId material = PVToolKit::CreateMaterial(name, color, 0.5);
        // When no material comes back the trait is left alone, and the true colour below is still
        // set.
        if (!material.isNull()) draw->subEntityTraits().setMaterial(material);
    }
    draw->subEntityTraits().setTrueColor(color);
}
