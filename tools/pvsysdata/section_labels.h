#pragma once
// Where a section picture writes each size: beside the edge or plate the size measures,
// named by a place word of the sizes list (sysdata/pictures/steelsec_sizes.txt).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "PartSketch/GjdPicture.h"

namespace pvsysdata {

// The sizes of one picture by name.
using SizeValues = std::map<std::string, double>;

// A size written on a picture: where it stands, and the dimension line drawn for it.
struct SizeLabel {
    pv::sketch::Point at;
    // An overall height or width has a dimension line across the whole side, with
    // extension lines that stop short of the outline; a plate's thickness has none.
    std::vector<pv::sketch::Line> lines;
};

// Where the size of the value stands, beside what the place names on the view whose
// outline fills the box; none for a place word that is not known.
//   left, right, above, below  the whole height or width, outside that side
//   above-middle               a width about the middle, above (a cross's flanges)
//   z-flange                   the top flange of a Z, from the web's face (wall "T"), above
//   top-end                    the thickness of the top plate, beside its right end
//   web                        a plate standing in the middle, to its right at mid-height
//   upper-web                  the same, halfway up its upper half (a cross)
//   left-wall, right-wall      a plate along that side, inside it
//   bottom-wall                a plate along the bottom, above it
//   box-web                    the right web of a welded box, standing in from the flange
//                              ends by a tenth of the width, inside it
//   cross-flange               the thickness of a cross's top flange (width "B"), beside
//                              its right end
//   lip-45                     the lip running down at 45 degrees from the top right
std::optional<SizeLabel> PlaceLabel(const std::string& place, const pv::sketch::Bounds& view, double value,
                                    const SizeValues& sizes);

// Whether the place word is one of those above.
bool IsLabelPlace(const std::string& place);

}  // namespace pvsysdata
