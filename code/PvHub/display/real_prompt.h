#pragma once
// A real number asked with a default: Enter keeps the value.

#include "aced/editor_input.h"

namespace pvhub {

// False when the answer is neither a number nor Enter (the value stays then).
inline bool AskRealOrKeep(const char* prompt, double& value) {
    ads_real typed = value;
    const int status = acedGetReal(prompt, &typed);
    if (status == RTNONE) return true;
    if (status != RTNORM) return false;
    value = typed;
    return true;
}

}  // namespace pvhub
