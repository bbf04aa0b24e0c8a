#pragma once
// The path dialog: asks for the set-up program's path when no medium holds it. The
// path can be typed or browsed for; the link below opens the download page.
#include <optional>
#include <string>

#include "mfc/dialog.h"
#include "mfc/hyperlink.h"

class CDiscRunnerDlg : public CDialog {
public:
    explicit CDiscRunnerDlg(const CString& initialPath, CWnd* parent = nullptr);

    // The text of the path field when the dialog ended with OK; empty before.
    const CString& GetChosenPath() const { return m_chosenPath; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnBrowse();
    // The system menu's commands: the "about" entry opens the about box.
    LRESULT OnSysCommand(WPARAM command, LPARAM position);
    DECLARE_MESSAGE_MAP()

private:
    CString m_initialPath;
    CString m_chosenPath;
    CHyperLink m_downloadLink;
};

namespace pv::discrunner {

// Runs the path dialog over the initial path; the chosen path on OK, nothing on Cancel.
std::optional<std::string> RunPathDialog(const std::string& initialPath);

}  // namespace pv::discrunner
