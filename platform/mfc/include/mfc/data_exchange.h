#pragma once
// Dialog data exchange: DoDataExchange binds members to controls with DDX_ calls and
// checks values with DDV_ calls. A value that fails shows the class library's message
// box, puts the focus on the control and stops the exchange (UpdateData answers FALSE).

#include "mfc/cstring.h"
#include "mfc/exceptions.h"
#include "mfc/wnd.h"

// Thrown to end an exchange whose value failed its check; the user was told already.
class CUserException : public CException {
public:
    std::string Describe() const override { return "user exception"; }
};

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The control the next checks apply to; a missing control is a fault of the dialog.
    CWnd* PrepareCtrl(int id);
    CWnd* PrepareEditCtrl(int id) { return PrepareCtrl(id); }
    // Gives the focus to the last prepared control and ends the exchange.
    [[noreturn]] void Fail();
    CWnd* LastControl() const { return CWnd::FromHandle(lastControl_); }

private:
    HWND lastControl_ = nullptr;
};

void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// The index of the checked button of the radio group that starts at id; -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBString(CDataExchange* dx, int id, CString& value);

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
