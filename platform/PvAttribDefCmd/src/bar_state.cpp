// The attribute bar's state: the choices, the big type shown with the order of its
// small kinds, the restrictions, and the component last chosen per small kind.

#include <algorithm>
#include <map>

#include "PvAttribDefCmd/BarChoice.h"
#include "PvAttribDefCmd/BarProject.h"
#include "PvAttribDefCmd/IFaceBarCtrl.h"

namespace pv::attbar {

namespace {

using Names = std::vector<CString>;

struct BarState {
    CString sysCode;
    CString attName;
    CString bigType;
    Names listedSmalls;  // the order handed with the big type shown
    Names enabledSmalls;
    Names enabledLarges;
    std::map<CString, CString> lastOfKind;  // kind folder -> component
};

BarState& State() {
    static BarState state;
    return state;
}

Names ToNames(const CStringArray& array) {
    Names names;
    for (INT_PTR i = 0; i < array.GetSize(); ++i) names.push_back(array[i]);
    return names;
}

bool Contains(const Names& names, const CString& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

CString Speciality() { return CurrentBarProject().Speciality(); }

CString KindFolder(const CString& bigType, const CString& smallKind) {
    return Speciality() + "\\" + bigType + "\\" + smallKind;
}

Names SubNames(const CString& path) {
    CStringArray names;
    CurrentBarProject().SubNodeNames(path, names);
    return ToNames(names);
}

bool IsComponent(const CString& path) { return CurrentBarProject().IsComponent(path); }

// The component the kind offers first: the one last chosen of it while it still
// exists, else its first; empty when it has none.
CString DefaultComponent(const CString& folder) {
    const BarState& state = State();
    if (auto last = state.lastOfKind.find(folder); last != state.lastOfKind.end() && IsComponent(last->second))
        return last->second;
    for (const CString& name : SubNames(folder))
        if (IsComponent(folder + "\\" + name)) return folder + "\\" + name;
    return CString();
}

// The small kinds of the shown big type in offer order: the listed ones first, then
// the other kinds of its folder; only those the restriction lets through.
Names OfferedSmalls() {
    const BarState& state = State();
    if (state.bigType.IsEmpty()) return {};
    Names offered = state.listedSmalls;
    for (const CString& kind : SubNames(Speciality() + "\\" + state.bigType))
        if (!Contains(offered, kind)) offered.push_back(kind);
    if (!state.enabledSmalls.empty())
        std::erase_if(offered, [&](const CString& kind) { return !Contains(state.enabledSmalls, kind); });
    return offered;
}

Names SplitPath(const CString& path) {
    Names parts;
    int start = 0;
    for (int at = path.Find('\\'); at >= 0; at = path.Find('\\', start)) {
        parts.push_back(path.Mid(start, at - start));
        start = at + 1;
    }
    parts.push_back(path.Mid(start));
    return parts;
}

// Why the bar would not take the component now; nothing when it would.
std::optional<CString> Refusal(const CString& attName) {
    const BarState& state = State();
    const Names parts = SplitPath(attName);
    if (parts.size() < 4 || parts.front() != Speciality() || !IsComponent(attName))
        return "\"" + attName + "\" is no component of " + Speciality() + " in the attribute store";
    const CString& bigType = parts[1];
    const CString& smallKind = parts[parts.size() - 2];
    if (!state.enabledLarges.empty() && !Contains(state.enabledLarges, bigType))
        return bigType + " is not among the big types the bar offers (" + JoinNames(state.enabledLarges) + ")";
    if (!state.enabledSmalls.empty() && !Contains(state.enabledSmalls, smallKind))
        return smallKind + " is not among the kinds the bar offers (" + JoinNames(state.enabledSmalls) + ")";
    return std::nullopt;
}

// After the bar was told what to offer: the choice stays while the bar would still take
// it; a list of kinds restricts the kinds of the big type shown, so then the choice must
// be of that type too. A choice the bar no longer takes, or none at all, gives way to the
// first kind offered with its default component; with no component ever chosen there is
// nothing to fall back on, and nothing is chosen.
void KeepOrFallBack() {
    BarState& state = State();
    if (!state.attName.IsEmpty() && !Refusal(state.attName) &&
        (state.enabledSmalls.empty() || SplitPath(state.attName)[1] == state.bigType))
        return;
    const Names offered = OfferedSmalls();
    state.attName = offered.empty() || state.lastOfKind.empty()
                        ? CString()
                        : DefaultComponent(KindFolder(state.bigType, offered.front()));
}

// A restriction changed on its own: a choice it leaves out gives way as above; no choice
// stays none (lifting or narrowing a restriction chooses nothing).
void RecheckChoice() {
    if (!State().attName.IsEmpty()) KeepOrFallBack();
}

}  // namespace

CString JoinNames(const std::vector<CString>& names) {
    CString text;
    for (const CString& name : names) {
        if (!text.IsEmpty()) text += ", ";
        text += name;
    }
    return text;
}

BarOffer CurrentOffer() {
    const BarState& state = State();
    BarOffer offer;
    offer.sysCode = state.sysCode;
    offer.attName = state.attName;
    offer.bigType = state.bigType;
    for (const CString& big : SubNames(Speciality()))
        if (state.enabledLarges.empty() || Contains(state.enabledLarges, big)) offer.bigTypes.push_back(big);
    offer.smallKinds = OfferedSmalls();
    if (const Names parts = SplitPath(state.attName); parts.size() >= 2) offer.smallKind = parts[parts.size() - 2];
    return offer;
}

std::optional<CString> ChooseSysCode(const CString& code) {
    if (!CurrentBarProject().IsOpen()) return CString("no project is open");
    if (code.IsEmpty() || !CurrentBarProject().IsSystemCode(Speciality() + "\\" + code))
        return "\"" + code + "\" is no system code of " + Speciality();
    State().sysCode = code;
    return std::nullopt;
}

std::optional<CString> ChooseAttName(const CString& attName) {
    if (!CurrentBarProject().IsOpen()) return CString("no project is open");
    if (std::optional<CString> refusal = Refusal(attName)) return refusal;
    BarState& state = State();
    const CString bigType = SplitPath(attName)[1];
    if (bigType != state.bigType) {
        state.bigType = bigType;
        state.listedSmalls.clear();
    }
    state.attName = attName;
    state.lastOfKind[attName.Left(attName.ReverseFind('\\'))] = attName;
    return std::nullopt;
}

void ResetBar() { State() = BarState(); }

}  // namespace pv::attbar

using namespace pv::attbar;

void IFaceBarCtrl::BarSetCurObj(const CString& bigType, const CStringArray* smallKinds) {
    BarState& state = State();
    state.enabledSmalls = smallKinds != nullptr ? ToNames(*smallKinds) : Names();
    if (bigType.IsEmpty()) {
        RecheckChoice();
        return;
    }
    state.bigType = bigType;
    state.listedSmalls = state.enabledSmalls;
    KeepOrFallBack();
}

void IFaceBarCtrl::SetEnableSmalls(const CStringArray& smallKinds) {
    State().enabledSmalls = ToNames(smallKinds);
    RecheckChoice();
}

void IFaceBarCtrl::SetEnableLarges(const CStringArray& bigTypes) {
    State().enabledLarges = ToNames(bigTypes);
    RecheckChoice();
}

CString IFaceBarCtrl::CurSysCode() { return State().sysCode; }

CString IFaceBarCtrl::BarGetCurAttname() { return State().attName; }
