#pragma once
// The user's side of the attribute bar: choosing a system code and a component, and
// what the bar offers now. The script command of the bar and tests use it.

#include <optional>
#include <vector>

#include "mfc/cstring.h"

namespace pv::attbar {

struct BarOffer {
    CString sysCode;
    CString attName;
    CString bigType;  // the big type shown (empty: none)
    std::vector<CString> bigTypes;  // those that can be chosen, in the store's order
    std::vector<CString> smallKinds;  // those of the shown big type that can be chosen, in offer order
    CString smallKind;  // the current component's small kind
};

BarOffer CurrentOffer();

// Each answers why the choice is refused, or nothing when it was made.
std::optional<CString> ChooseSysCode(const CString& code);
std::optional<CString> ChooseAttName(const CString& attName);

// The names joined with ", ".
CString JoinNames(const std::vector<CString>& names);

// Forgets every choice and restriction (a fresh bar).
void ResetBar();

}  // namespace pv::attbar
