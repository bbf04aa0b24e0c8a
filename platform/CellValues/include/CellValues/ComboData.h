#pragma once
// The data behind drop-down cells. Entries and contents use the form "show$real": the
// text shown, a "$", then the value stored. A drop-down works in one of three modes:
//   2   a list of entries;
//   12  a section: three entries (section type shown, size shown, section type real)
//       and a pointer to the caller's section callbacks, which the cell hands on;
//   13  a list of sizes.

#include <optional>
#include <vector>

#include "mfc/cstring.h"

namespace pv::cells {

struct ShowReal {
    CString show;
    CString real;
    friend bool operator==(const ShowReal&, const ShowReal&) = default;
};

// Splits at the first "$"; a text without one is shown and stored as it is.
ShowReal SplitShowReal(const CString& content);
CString JoinShowReal(const ShowReal& parts);

}  // namespace pv::cells

class CComboData {
public:
    enum Mode { kList = 2, kSection = 12, kSize = 13 };

    CComboData() = default;
    CComboData(int mode, std::vector<CString> entries, void* sectionCallbacks = nullptr);

    int GetMode() const { return mode_; }
    const std::vector<CString>& GetEntries() const { return entries_; }
    void* GetSectionCallbacks() const { return sectionCallbacks_; }
    // The entry whose shown text is `show`, or whose whole text is; nothing when none.
    std::optional<int> FindShown(const CString& show) const;
    // The entry with both parts equal to these, or nothing.
    std::optional<int> Find(const CString& show, const CString& real) const;

private:
    int mode_ = kList;
    std::vector<CString> entries_;
    void* sectionCallbacks_ = nullptr;
};
