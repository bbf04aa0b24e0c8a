#pragma once
// The common file dialog. There is no file browser: the dialog backend answers with
// the chosen path(s) or Cancel (a script answers "@dialog file <path>"). A save dialog
// with OFN_OVERWRITEPROMPT asks before it gives a file that is there already.

#include <string>
#include <vector>

#include "mfc/dialog.h"
#include "mfc/position.h"

#define OFN_READONLY 0x00000001u
#define OFN_OVERWRITEPROMPT 0x00000002u
#define OFN_HIDEREADONLY 0x00000004u
#define OFN_NOCHANGEDIR 0x00000008u
#define OFN_ALLOWMULTISELECT 0x00000200u
#define OFN_PATHMUSTEXIST 0x00000800u
#define OFN_FILEMUSTEXIST 0x00001000u
#define OFN_EXPLORER 0x00080000u

struct OPENFILENAME {
    DWORD Flags = 0;
    LPCSTR lpstrTitle = nullptr;
    LPCSTR lpstrInitialDir = nullptr;
    LPCSTR lpstrFilter = nullptr;
    DWORD nFilterIndex = 1;
};

class CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension = nullptr, LPCTSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr, CWnd* parent = nullptr);

    INT_PTR DoModal() override;

    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileTitle() const;
    POSITION GetStartPosition() const;
    // The filter as the user saw it: pairs of a description and its patterns.
    const std::vector<std::pair<std::string, std::string>>& GetFilters() const { return filters_; }

    OPENFILENAME m_ofn;

private:
    // Whether a save may go to the path: yes when no file is there, else the user's
    // answer to "<path> 已存在。要替换它吗?".
    bool ReplaceAllowed(const std::string& path, const std::string& title) const;

    bool open_;
    std::string defaultExtension_;
    std::string title_;
    std::vector<std::pair<std::string, std::string>> filters_;
    std::vector<std::string> chosen_;
};
