/*
 * Keeps a single fault number, in which a later fault replaces an earlier one.
 */
#include "fault_code.h"

namespace pv::formula {

namespace {
int lastFault = kNoFault;
}  // namespace

void ResetFault() { lastFault = kNoFault; }

void RaiseFault(FaultCode fault) { lastFault = fault; }

int LastFault() { return lastFault; }

}  // namespace pv::formula
