#pragma once
// The facts a RunFactsKept keeps on the calling thread (QuantityRun/RunFacts.h).

#include <memory>
#include <string>
#include <unordered_map>

#include "QuantityRun/Calculator.h"
#include "acdb/object_id.h"
#include "mfc/cstring.h"

namespace quantityrun {

struct RunFacts {
    // By the node's id (its stub's address, which stays while the drawing is open).
    std::unordered_map<Adesk::IntPtr, CString> nodeFathers;
    // By the attribute item's name.
    std::unordered_map<std::string, std::shared_ptr<const CCalculator::ObjectAttributes>> attributes;
};

// The facts of the run going on on this thread; null outside a run.
RunFacts* KeptRunFacts();

}  // namespace quantityrun
