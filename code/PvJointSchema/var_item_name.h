#pragma once
// Which variable item a bolt or bolt group is sized by. Its expressions use the
// node variables of that item, named "_" + item + "_" + variable: a length of
// "_B1_Len" uses the variable Len of item B1.

#include "mfc/cstring.h"

namespace pv::jointschema {

inline constexpr char kLenMarker[] = "_Len";
inline constexpr char kNumMarker[] = "_Num";
inline constexpr char kBoltDiamMarker[] = "_BoltDiam";
inline constexpr char kAnchorDiamMarker[] = "_MaoDiam";

// The item named by the first expression that holds its marker: the length
// ("_Len"), the diameter (`diamMarker`), then the number ("_Num"). That
// expression loses every occurrence of the marker and then its first character
// (the item's leading "_") when at least two bytes are left; empty when no
// expression holds its marker.
CString VarItemNameFromExpressions(const CString& lenExp, const CString& diamExp, const CString& numExp,
                                   const char* diamMarker);

}  // namespace pv::jointschema
