#pragma once
// The pop-up parameter grid: name/value pairs shown over a grid cell for the user to
// fill in. Its owner hears WM_USER + 254 when the user accepts the values and
// WM_USER + 255 when the user leaves the pop-up without them.

#include <vector>

#include "mfc/arrays.h"
#include "mfc/geometry_types.h"
#include "mfc/wnd.h"

inline constexpr UINT WM_GRIDENTRY_ACCEPT = WM_USER + 254;
inline constexpr UINT WM_GRIDENTRY_CANCEL = WM_USER + 255;

class IGridEntry {
public:
    // Held by its handle, so an owner that has gone is told nothing (and no freed object).
    void SetOwner(CWnd* owner) { owner_ = owner != nullptr ? owner->m_hWnd : nullptr; }
    CWnd* GetOwner() const { return CWnd::FromHandle(owner_); }
    // Pairs in order: name, value, name, value...; an odd last name gets an empty value.
    void SetParams(const CStringArray& pairs);
    // The pairs as they stand now, in the same form.
    void GetParams(CStringArray& pairs) const;
    void PlaceAt(const CRect& cell) { place_ = cell; }
    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }
    bool IsShown() const { return shown_; }

    // The user types a value for a parameter; false when the pop-up is hidden or has no
    // such parameter.
    bool SetValue(const CString& name, const CString& value);
    // The user accepts (WM_USER + 254) or leaves (WM_USER + 255); false when hidden.
    bool Accept();
    bool Cancel();

private:
    bool Tell(UINT message);

    std::vector<std::pair<CString, CString>> params_;
    HWND owner_ = nullptr;
    CRect place_;
    bool shown_ = false;
};

class IGridEntryCreator {
public:
    // A new pop-up; the caller keeps it for as long as it needs it.
    static IGridEntry* CreatePtr();
};
