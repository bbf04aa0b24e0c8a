#pragma once
// The platform's modeless find dialog. "Find next" and closing send the registered
// message "commdlg_FindReplace" to the owner with the dialog as the LPARAM
// (CFindReplaceDialog::GetNotifier); the dialog deletes itself when it is closed, and
// goes with its owner.

#include "mfc/dialog.h"

#define FINDMSGSTRING "commdlg_FindReplace"

constexpr DWORD FR_DOWN = 0x1;
constexpr DWORD FR_WHOLEWORD = 0x2;
constexpr DWORD FR_MATCHCASE = 0x4;
constexpr DWORD FR_FINDNEXT = 0x8;
constexpr DWORD FR_DIALOGTERM = 0x40;
constexpr DWORD FR_HIDEUPDOWN = 0x4000;

struct FINDREPLACE {
    DWORD Flags = 0;
};

class CFindReplaceDialog : public CDialog {
    DECLARE_DYNAMIC(CFindReplaceDialog)
public:
    static constexpr UINT kTemplateId = 1540;
    static constexpr int kFindWhat = 1152;
    static constexpr int kWholeWord = 1040;
    static constexpr int kMatchCase = 1041;
    static constexpr int kDirection = 1072;
    static constexpr int kUp = 1056;
    static constexpr int kDown = 1057;

    CFindReplaceDialog() = default;
    // The dialog's own Create stays callable beside the find dialog's.
    using CDialog::Create;
    // Find only: the replace arguments are for the replace dialog, which is not offered.
    BOOL Create(BOOL findOnly, LPCTSTR findWhat, LPCTSTR replaceWith = nullptr, DWORD flags = FR_DOWN,
                CWnd* owner = nullptr);
    static CFindReplaceDialog* GetNotifier(LPARAM lParam);

    CString GetFindString() const;
    BOOL SearchDown() const { return (m_fr.Flags & FR_DOWN) ? TRUE : FALSE; }
    BOOL FindNext() const { return (m_fr.Flags & FR_FINDNEXT) ? TRUE : FALSE; }
    BOOL MatchCase() const { return (m_fr.Flags & FR_MATCHCASE) ? TRUE : FALSE; }
    BOOL MatchWholeWord() const { return (m_fr.Flags & FR_WHOLEWORD) ? TRUE : FALSE; }
    BOOL IsTerminating() const { return (m_fr.Flags & FR_DIALOGTERM) ? TRUE : FALSE; }

    FINDREPLACE m_fr;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override { delete this; }

private:
    void ReadChoices();
    void Notify();

    // By its handle: a window that has gone finds nothing, where a pointer to its object
    // would point at freed memory.
    HWND owner_ = nullptr;
    CString findWhat_;
};
