/*
 * Holds colours as plain values that can be copied and compared. An entity colour pairs a method
 * with an index and three RGB channels, and the method tells which of them counts; each setter
 * updates the method together with its own fields.
 */
#pragma once
// An entity colour: by layer, by block, a colour index, or a true colour (RGB).

#include "acrx/adesk.h"

class AcCmEntityColor {
public:
    enum ColorMethod { kByLayer = 0xC0, kByBlock = 0xC1, kByColor = 0xC2, kByACI = 0xC3 };

    AcCmEntityColor() = default;
    AcCmEntityColor(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue) { setRGB(red, green, blue); }

    ColorMethod colorMethod() const { return method_; }
    // Leaves index_ as it was, so colorIndex() describes the colour only when isByColor() is
    // false.
    void setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue) {
        method_ = kByColor;
        red_ = red;
        green_ = green;
        blue_ = blue;
    }
    Adesk::UInt8 red() const { return red_; }
    Adesk::UInt8 green() const { return green_; }
    Adesk::UInt8 blue() const { return blue_; }
    bool isByColor() const { return method_ == kByColor; }
    // 0 by block, 256 by layer, 1..255 an index.
    void setColorIndex(Adesk::UInt16 index) {
        // The index is stored for the special cases too, so colorIndex() answers 256 by layer and
        // 0 by block.
        method_ = index == 256 ? kByLayer : (index == 0 ? kByBlock : kByACI);
        index_ = index;
    }
    Adesk::UInt16 colorIndex() const { return index_; }

    friend bool operator==(const AcCmEntityColor&, const AcCmEntityColor&) = default;

private:
    // Method and index must agree from the start: these defaults match what setColorIndex(256)
    // sets.
    ColorMethod method_ = kByLayer;
    Adesk::UInt16 index_ = 256;
    Adesk::UInt8 red_ = 0;
    Adesk::UInt8 green_ = 0;
    Adesk::UInt8 blue_ = 0;
};

// A layer's colour: an index 1..255 (7, white, by default).
class AcCmColor {
public:
    Adesk::UInt16 colorIndex() const { return index_; }
    void setColorIndex(Adesk::UInt16 index) { index_ = index; }
    friend bool operator==(const AcCmColor&, const AcCmColor&) = default;

private:
    Adesk::UInt16 index_ = 7;
};
