/*
 * Keeps the pop-up's name and value pairs and passes the user's accept or cancel to the owner as a
 * message. While the pop-up is hidden, typing, accepting and cancelling are refused. Accepting or
 * cancelling does not hide it.
 */
#include "GridEntry/GridEntry.h"

void IGridEntry::SetParams(const CStringArray& pairs) {
    params_.clear();
    // The texts "a", "1", "b" give ("a", "1") and ("b", "").
    for (INT_PTR at = 0; at < pairs.GetSize(); at += 2)
        params_.emplace_back(pairs[at], at + 1 < pairs.GetSize() ? pairs[at + 1] : CString());
}

void IGridEntry::GetParams(CStringArray& pairs) const {
    pairs.RemoveAll();
    for (const auto& [name, value] : params_) {
        pairs.Add(name);
        pairs.Add(value);
    }
}

bool IGridEntry::SetValue(const CString& name, const CString& value) {
    if (!shown_) return false;
    for (auto& [known, stored] : params_) {
        // With repeated names, only the first pair takes the value.
        if (known != name) continue;
        stored = value;
        return true;
    }
    return false;
}

bool IGridEntry::Tell(UINT message) {
    if (!shown_) return false;
    // SendMessage returns after the owner has handled the message, so the owner can read the pairs
    // while handling it. The result is true even when there is no owner to tell.
    if (CWnd* owner = GetOwner()) owner->SendMessage(message, 0, 0);
    return true;
}

bool IGridEntry::Accept() { return Tell(WM_GRIDENTRY_ACCEPT); }
bool IGridEntry::Cancel() { return Tell(WM_GRIDENTRY_CANCEL); }

IGridEntry* IGridEntryCreator::CreatePtr() { return new IGridEntry(); }
