#pragma once
// The colour index palette: 255 indices to RGB values (1 red ... 7 white, 8 and 9
// greys, 10-249 hues in five shades, 250-255 greys), as drawings store colours.

#include "acrx/adesk.h"

// The RGB value of an index as 0x00RRGGBB; 0 (by block), 256 (by layer) and indices
// out of range give black.
Adesk::UInt32 acedGetRGB(int colorIndex);

namespace aced {
void colorIndexToRgb(int colorIndex, Adesk::UInt8& red, Adesk::UInt8& green, Adesk::UInt8& blue);
}  // namespace aced
