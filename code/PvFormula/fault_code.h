#pragma once
// The fault of the last evaluation. One value for the whole library, as callers
// have always read it: evaluations run on the main thread only, one at a time.

#include "PvFormula/ExpMng.h"

namespace pv::formula {

enum FaultCode : int {
    kNoFault = 0,
    kDivisionByZero = 1,
    kVariableUnavailable = 3,
    kNotParsed = 3,  // what a manager answers for an empty text or one that does not parse
    kDomainError = 4,  // square root of a negative number, logarithm of a number <= 0
    kNotFinite = kExpResultNotFinite,  // a result that is no finite number (an overflow, a NaN)
};

void ResetFault();
void RaiseFault(FaultCode fault);
int LastFault();

}  // namespace pv::formula
