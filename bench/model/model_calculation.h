#pragma once
// The calculation run over every kind of the generated building, as "gcl" over all
// floors runs it, and the coating item those kinds calculate.

namespace pv::bench {

// The coating item on or off for every kind of the model; false when the rule store
// refuses.
bool SetModelCoating(bool on);

// Calculates every kind of the model over all floors and writes the project's result
// file; the progress texts go to a silent sink while it runs.
void CalculateModel();

}  // namespace pv::bench
