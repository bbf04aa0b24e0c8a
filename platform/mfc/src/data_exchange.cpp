/*
 * Moves values between a dialog's controls and program variables, in the direction
 * m_bSaveAndValidate gives: true reads the controls into the variables, false fills the controls
 * from them. An exchange function finds its control through the CDataExchange, which remembers it
 * as the last one used. A failed entry shows a message and calls Fail, which puts the focus on
 * that last control and throws CUserException, so the exchanges after it do not run. A check that
 * relies on the last control must therefore come straight after the exchange of the control it
 * checks.
 */
#include "mfc/data_exchange.h"

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

#include "mfc/app.h"
#include "mfc/controls.h"

// A missing control is a programming error, so it throws std::logic_error and not the
// CUserException that a bad entry raises. The last control changes only when the lookup succeeds.
CWnd* CDataExchange::PrepareCtrl(int id) {
    CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
    if (!control) throw std::logic_error("the dialog has no control " + std::to_string(id) + " to exchange data with");
    lastControl_ = control->m_hWnd;
    return control;
}

// Does not return. Callers show their message first, because the throw leaves the whole exchange;
// variables stored by earlier exchanges keep their new values.
void CDataExchange::Fail() {
    if (CWnd* control = CWnd::FromHandle(lastControl_)) control->SetFocus();
    throw CUserException();
}

namespace {

CString Text(CWnd& control) {
    CString text;
    control.GetWindowText(text);
    return text;
}

// Whole text as a number in the "C" locale, blanks around allowed.
template <class T>
bool ParseNumber(const CString& source, T& out) {
    CString text = source;
    text.Trim();
    // With no digits to read, strtod and strtoll would stop at the terminator and yield 0, so a
    // blank field would pass as zero.
    if (text.IsEmpty()) return false;
    char* end = nullptr;
    if constexpr (std::is_floating_point_v<T>) {
        const double value = std::strtod(text.GetString(), &end);
        // The parse must reach the end of the text: "12abc" stops at the "a" and is refused. On a
        // refusal out is left as it was.
        if (*end != '\0') return false;
        out = static_cast<T>(value);
    } else if constexpr (std::is_signed_v<T>) {
        // Base 10 is fixed, so "010" is 10 and not octal 8. The value is read wide and then
        // compared with the limits of T: "3000000000" fits a long long but not a 32-bit int, so it
        // is refused instead of being cut down.
        const long long value = std::strtoll(text.GetString(), &end, 10);
        if (*end != '\0' || value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
            return false;
        out = static_cast<T>(value);
    } else {
        // strtoull accepts a minus sign and wraps the result, so "-18446744073709551615" would
        // come back as 1. The sign is refused before parsing.
        if (text[0] == '-') return false;
        const unsigned long long value = std::strtoull(text.GetString(), &end, 10);
        if (*end != '\0' || value > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(value);
    }
    return true;
}

// Shared body of the numeric DDX_Text overloads. The caller formats the current value into shown
// before the direction is looked at, and only loading uses it. When the text does not parse, value
// keeps its old content and Fail leaves by exception.
template <class T>
void ExchangeNumber(CDataExchange* dx, int id, T& value, const char* failText, const std::string& shown) {
    CWnd* control = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        control->SetWindowText(shown.c_str());
        return;
    }
    if (!ParseNumber(Text(*control), value)) {
        AfxMessageBox(failText, MB_ICONEXCLAMATION);
        dx->Fail();
    }
}

// Digits counts significant digits, not decimals. Passing DBL_DIG or FLT_DIG hides binary rounding
// noise: a float 0.1 widens to about 0.100000001 but is shown as 0.1.
std::string Shown(double value, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    return buffer;
}

constexpr const char* kNotInteger = "Please enter an integer.";
constexpr const char* kNotNumber = "Please enter a number.";

}  // namespace

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // Attaching happens once. Later passes in either direction find the handle set and leave at
    // once, without changing the last control.
    if (control.m_hWnd) return;
    CWnd* item = dx->PrepareCtrl(id);
    control.SubclassWindow(item->m_hWnd);
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    CWnd* control = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) {
        control->GetWindowText(value);
    } else {
        control->SetWindowText(value);
    }
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    ExchangeNumber(dx, id, value, kNotInteger, std::to_string(value));
}
void DDX_Text(CDataExchange* dx, int id, UINT& value) {
    ExchangeNumber(dx, id, value, kNotInteger, std::to_string(value));
}
void DDX_Text(CDataExchange* dx, int id, long& value) {
    ExchangeNumber(dx, id, value, kNotInteger, std::to_string(value));
}
void DDX_Text(CDataExchange* dx, int id, double& value) {
    ExchangeNumber(dx, id, value, kNotNumber, Shown(value, DBL_DIG));
}
void DDX_Text(CDataExchange* dx, int id, float& value) {
    ExchangeNumber(dx, id, value, kNotNumber, Shown(value, FLT_DIG));
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    auto* button = dynamic_cast<CButton*>(dx->PrepareCtrl(id));
    // The cast tests the C++ object behind the window, so a control wrapped in another class is
    // refused even when it looks like a button.
    if (!button) throw std::logic_error("control " + std::to_string(id) + " is not a button");
    if (dx->m_bSaveAndValidate) {
        // The check state is stored as it is, not reduced to true or false.
        value = button->GetCheck();
    } else {
        button->SetCheck(value);
    }
}

// Value is the zero-based position of the checked button in its group: with the second of three
// checked it is 1. Loading -1, or a number past the group, clears all the buttons.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
    CWnd* first = dx->PrepareCtrl(id);
    // Reset before the scan, so a group with nothing checked reads as -1 and not as the old value.
    if (dx->m_bSaveAndValidate) value = -1;
    int index = 0;
    // The group runs from the first button to the next control with WS_GROUP.
    for (CWnd* at = first; at; at = at->GetWindow(GW_HWNDNEXT), ++index) {
        // The first button may carry WS_GROUP itself, so it must not end its own group.
        if (at != first && (at->GetStyle() & WS_GROUP)) break;
        auto* radio = dynamic_cast<CButton*>(at);
        // A control that is not a CButton also ends the group, which keeps the index free of gaps.
        if (!radio) break;
        if (dx->m_bSaveAndValidate) {
            if (radio->GetCheck() == BST_CHECKED) value = index;
        } else {
            radio->SetCheck(index == value ? BST_CHECKED : BST_UNCHECKED);
        }
    }
}

namespace {
CComboBox& Combo(CDataExchange* dx, int id) {
    auto* combo = dynamic_cast<CComboBox*>(dx->PrepareCtrl(id));
    if (!combo) throw std::logic_error("control " + std::to_string(id) + " is not a combo box");
    return *combo;
}

void LoadComboText(CComboBox& combo, const CString& value, bool exact) {
    // Searching from -1 covers the whole list. FindString matches by prefix, so "Re" can select
    // "Red"; FindStringExact needs the full text.
    const int index = exact ? combo.FindStringExact(-1, value) : combo.FindString(-1, value);
    if (index >= 0) {
        combo.SetCurSel(index);
    } else if (!combo.IsDropList()) {
        // Text that is not in the list goes into the edit part. The selection is cleared first
        // because in Win32 that empties the edit as well. A drop list has no edit, so it keeps its
        // present selection.
        combo.SetCurSel(-1);
        // The qualified call goes straight to CWnd's handling of WM_SETTEXT, past any override in
        // CComboBox.
        combo.CWnd::DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(value.GetString()));
    }
}
}  // namespace

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
    CComboBox& combo = Combo(dx, id);
    if (dx->m_bSaveAndValidate) {
        combo.GetWindowText(value);
    } else {
        LoadComboText(combo, value, false);
    }
}

// Call it right after the DDX_Text of the same control: loading limits the last control, and a
// failed save puts the focus there.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
    if (!dx->m_bSaveAndValidate) {
        // Loading limits the edit the text came from, so the user cannot type more.
        if (auto* edit = dynamic_cast<CEdit*>(dx->LastControl())) edit->SetLimitText(static_cast<UINT>(maxChars));
        return;
    }
    // The limit itself is allowed: with maxChars 5, "abcde" passes and "abcdef" fails.
    if (value.GetLength() > maxChars) {
        const std::string text = "Please enter no more than " + std::to_string(maxChars) + " characters.";
        AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
        dx->Fail();
    }
}

namespace {
template <class T>
void CheckRange(CDataExchange* dx, T value, T minValue, T maxValue, const std::string& text) {
    // Both bounds are included, and loading checks nothing, so a variable outside the range can
    // still be displayed.
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
    AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
    dx->Fail();
}
}  // namespace

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue) {
    CheckRange(
        dx, value, minValue, maxValue,
        "Please enter an integer between " + std::to_string(minValue) + " and " + std::to_string(maxValue) + ".");
}
