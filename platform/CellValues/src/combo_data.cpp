/*
 * Splits and joins "show$real" texts and searches a drop-down's entries by their parts. Both
 * searches split each entry as they go and return the zero-based index of the first match, so a
 * later duplicate is not found.
 */
#include "CellValues/ComboData.h"

namespace pv::cells {

ShowReal SplitShowReal(const CString& content) {
    const int dollar = content.Find('$');
    // "C30" gives ("C30", "C30"), and joining that yields "C30$C30", not the original text.
    if (dollar < 0) return {content, content};
    // Only the first "$" separates: "A$1$2" gives "A" and "1$2".
    return {content.Left(dollar), content.Mid(dollar + 1)};
}

CString JoinShowReal(const ShowReal& parts) { return parts.show + "$" + parts.real; }

}  // namespace pv::cells

CComboData::CComboData(int mode, std::vector<CString> entries, void* sectionCallbacks)
    : mode_(mode), entries_(std::move(entries)), sectionCallbacks_(sectionCallbacks) {}

// Both "B" and "B$2" find the entry "B$2".
std::optional<int> CComboData::FindShown(const CString& show) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i] == show || pv::cells::SplitShowReal(entries_[i]).show == show) return static_cast<int>(i);
    return std::nullopt;
}

// An entry without "$" matches only when show and real both equal its text.
std::optional<int> CComboData::Find(const CString& show, const CString& real) const {
    const pv::cells::ShowReal wanted{show, real};
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (pv::cells::SplitShowReal(entries_[i]) == wanted) return static_cast<int>(i);
    return std::nullopt;
}
