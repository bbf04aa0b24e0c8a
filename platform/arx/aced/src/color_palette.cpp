/*
 * Turns a colour index into red, green and blue, from small tables for the basic colours and greys
 * and by hue arithmetic for 10-249. colorIndexToRgb picks the range and calls hueParts for the
 * hues; acedGetRGB packs its result into one integer. Nothing is kept between calls.
 */
#include "aced/color_palette.h"

#include <cmath>

namespace aced {

namespace {

// Brightness of the five shades of each hue row (indices 10-249), brightest first.
constexpr double kShadeValues[5] = {255, 165, 127, 76, 38};
constexpr Adesk::UInt8 kGreys[6] = {51, 91, 132, 173, 214, 255};

// The red, green and blue parts (0..1) of a fully saturated hue, in degrees.
void hueParts(double hue, double parts[3]) {
    for (int channel = 0; channel < 3; ++channel) {
        // Red peaks at 0 degrees, green at 120, blue at 240.
        double distance = std::fmod(std::fabs(hue - channel * 120.0), 360.0);
        if (distance > 180.0) distance = 360.0 - distance;
        parts[channel] = distance <= 60.0 ? 1.0 : distance >= 120.0 ? 0.0 : (120.0 - distance) / 60.0;
    }
}

}  // namespace

void colorIndexToRgb(int colorIndex, Adesk::UInt8& red, Adesk::UInt8& green, Adesk::UInt8& blue) {
    static const Adesk::UInt8 kBasic[10][3] = {{0, 0, 0},       {255, 0, 0},    {255, 255, 0}, {0, 255, 0},
                                               {0, 255, 255},   {0, 0, 255},    {255, 0, 255}, {255, 255, 255},
                                               {128, 128, 128}, {192, 192, 192}};
    // Indices outside 1-255, including 0 and negatives, stay black.
    red = green = blue = 0;
    if (colorIndex >= 1 && colorIndex <= 9) {
        red = kBasic[colorIndex][0];
        green = kBasic[colorIndex][1];
        blue = kBasic[colorIndex][2];
    } else if (colorIndex >= 10 && colorIndex <= 249) {
        double parts[3];
        // Every ten indices step the hue by 15 degrees: 30-39 give 30 degrees, with parts 1, 0.5
        // and 0.
        hueParts((colorIndex / 10 - 1) * 15.0, parts);
        const double value = kShadeValues[(colorIndex % 10) / 2];
        const bool pale = colorIndex % 2 == 1;
        Adesk::UInt8 out[3];
        // Odd indices are mixed halfway to white before scaling, and floor drops the fraction: 30
        // gives 255, 127, 0 and 31 gives 255, 191, 127.
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<Adesk::UInt8>(std::floor(value * (pale ? 0.5 + 0.5 * parts[c] : parts[c])));
        red = out[0];
        green = out[1];
        blue = out[2];
    } else if (colorIndex >= 250 && colorIndex <= 255) {
        red = green = blue = kGreys[colorIndex - 250];
    }
}

}  // namespace aced

Adesk::UInt32 acedGetRGB(int colorIndex) {
    Adesk::UInt8 r, g, b;
    aced::colorIndexToRgb(colorIndex, r, g, b);
    // Red takes the highest of the three bytes, so index 30 gives 0xFF7F00; a Windows COLORREF has
    // red lowest.
    return (Adesk::UInt32{r} << 16) | (Adesk::UInt32{g} << 8) | b;
}
