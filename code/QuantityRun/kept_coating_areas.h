#pragma once
// The coating areas of a calculation run kept for the next runs: a member's or a node's
// area and its text, with the state of the objects it was measured on. A later run
// whose objects are still in that state takes the kept area instead of building the
// solids and intersecting the contacts again; any change of the object, of the objects
// its contacts meet or of a section they are made of (or another coating thickness)
// has it measured anew. Areas are kept and taken only while a calculation run lasts
// (`CoatingRunScope`); they live while the drawing they were measured in is the one
// calculated.

#include <optional>

#include "QuantityRun_export.h"
#include "acdb/object_id.h"
#include "mfc/cstring.h"

class PvProfiledBar;
class PvSteelNode;

namespace quantityrun {

// The state a coating area depends on: the latest change mark of the object and of the
// objects its contacts meet, with the nodes whose records cut those bars (a new mark for
// any change of what they are, PvSteelData::ShapeChangeMark), the latest revision of the
// sections of the bars among them, and a member's coating thickness. Nothing when one
// of those objects cannot be read or a bar's section is not in the catalogue.
struct CoatingState {
    unsigned long long changeMark = 0;
    unsigned long long sectionRevision = 0;
    double thickness = 0;
    bool operator==(const CoatingState& other) const {
        return changeMark == other.changeMark && sectionRevision == other.sectionRevision &&
               thickness == other.thickness;
    }
};

std::optional<CoatingState> MemberCoatingState(const PvProfiledBar& bar);
std::optional<CoatingState> NodeCoatingState(const PvSteelNode& node);

struct KeptCoatingArea {
    double value = 0;
    CString text;
};

// Starts and ends a run's use of the kept areas.
void OpenKeptAreas();
void CloseKeptAreas();

// The area kept for the object in that state; nothing when none is, or outside a run.
std::optional<KeptCoatingArea> KeptArea(const AcDbObjectId& object, const CoatingState& state);
// Keeps the object's area, measured in that state (nothing outside a run).
void KeepArea(const AcDbObjectId& object, const CoatingState& state, double value, const CString& text);
// Whether the member's or node's area is kept for it as it is now.
QUANTITYRUN_EXPORT bool AreaKeptForObject(const AcDbObjectId& object);

}  // namespace quantityrun
