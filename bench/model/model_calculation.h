#pragma once
// The calculation run over every kind of the generated building, as "gcl" over all
// floors runs it, and the coating item those kinds calculate.

#include "acdb/object_id.h"

namespace pv::bench {

// The coating item on or off for every kind of the model, saved with the project's
// rules; false when the rule store refuses or cannot save.
bool SetModelCoating(bool on);

// True when every one of `ids` has a stored component whose steel rows weigh more
// than 0 and the calculation log holds only its header; otherwise false, with the
// objects' count and the log's lines on standard error.
bool CalculatedWithoutFailure(const AcDbObjectIdArray& ids);

// Calculates every kind of the model over all floors and writes the project's result
// file; the progress texts go to a silent sink while it runs.
void CalculateModel();

// Calculates the objects picked, as the calculation dialog's 选择构件 runs them, and writes
// the project's result file; the progress texts go to a silent sink while it runs.
void CalculatePicked(const AcDbObjectIdArray& ids);

}  // namespace pv::bench
