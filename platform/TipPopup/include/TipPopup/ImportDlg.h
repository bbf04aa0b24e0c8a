#pragma once
// The tip window's import dialog: a small pop-up placed over a grid cell that offers
// a list of names, each with a key the user may type instead (a section size by its
// digits). One dialog serves the process; its owner hears of a choice through the
// message WM_USER + 201 and then asks for the chosen text.

#include <vector>

#include "mfc/arrays.h"
#include "mfc/geometry_types.h"
#include "mfc/wnd.h"

inline constexpr UINT WM_TIP_CHOSEN = WM_USER + 201;

class CTipImportDlg {
public:
    // Names and keys pair by position; a name without a key is found by its name only.
    void SetLists(const CStringArray& names, const CStringArray& keys);
    // Held by its handle, so an owner that has gone is told nothing (and no freed object).
    void SetOwner(CWnd* owner) { owner_ = owner != nullptr ? owner->m_hWnd : nullptr; }
    CWnd* GetOwner() const { return CWnd::FromHandle(owner_); }
    // Places the dialog under a cell given in screen coordinates.
    void PlaceAt(const CRect& cell) { place_ = cell; }
    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }
    bool IsShown() const { return shown_; }
    const std::vector<CString>& Names() const { return names_; }

    // The user picks an entry by its name or its key: the dialog hides, keeps the name
    // and tells its owner. False (nothing told) when the dialog is hidden or no entry
    // answers to the text.
    bool Choose(const CString& nameOrKey);
    // The name of the last choice; empty before any.
    CString GetChosenText() const { return chosen_; }

private:
    std::vector<CString> names_;
    std::vector<CString> keys_;
    HWND owner_ = nullptr;
    CRect place_;
    CString chosen_;
    bool shown_ = false;
};

class CTipPopupFactory {
public:
    // The process's import dialog. Made on the first call with a window, which becomes
    // its owner; a call with a null window only finds it (null when none was made).
    static CTipImportDlg* GetImportDlgPtr(CWnd* owner);
    // Forgets the dialog (the process's windows are gone).
    static void Reset();
};
