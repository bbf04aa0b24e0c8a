#pragma once
// The parameters of a steel row's section as the section bar lists them: plates from
// their size text, every other kind from the catalogue size of that name.

#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace memberbrowser {

// What a plate shows when its size text does not parse: width B and thickness Tw.
inline constexpr double kPlateFallbackWidth = 100;
inline constexpr double kPlateFallbackThickness = 10;
// A trapezoid plate's fallbacks are the grid's parameter input defaults, so that a
// size typed back from the bar reads as the size the input would make.
inline constexpr double kTrapezoidFallbackHeight1 = 100;
inline constexpr double kTrapezoidFallbackHeight2 = 200;
inline constexpr double kTrapezoidFallbackThickness = 300;

// A plate value as the bar writes it: rounded half up to one decimal, without the
// decimal when that is whole ("3", "2.9").
CString SectionValueText(double value);

// Name, value, name, value ... (emptied first): plates "Tw", "B"; trapezoid plates
// "Tw", "H1", "H2"; other kinds the parameters of the catalogue size whose name,
// as it stands or without trailing white space, is the size text. Nothing when the
// kind or the size is unknown.
void SectionParams(const CString& kindName, const CString& sizeText, CStringArray& pairs);

}  // namespace memberbrowser
