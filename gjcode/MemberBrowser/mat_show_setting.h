#pragma once
// Whether the component model shows the graphic components of connection nodes and
// their materials: kept in "GjData\matshowsetting.ini" of the module folder, applied when
// the frame is made, changed in a small dialog.

#include "mfc/dialog.h"

namespace memberbrowser {

class CDlgMatShowSetting : public CDialog {
public:
    static constexpr UINT kTemplateId = 201;
    static constexpr int kShowButton = 1007;
    static constexpr int kHideButton = 1008;

    explicit CDlgMatShowSetting(bool show, CWnd* owner = nullptr) : CDialog(kTemplateId, owner), show_(show) {}
    bool Shows() const { return show_; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    bool show_;
};

class CMatShowSetting {
public:
    void SetFolder(const CString& moduleFolder);
    // Reads the file and hands its value to the component model.
    void Apply();
    // The dialog; on OK the value goes to the model and the file (true). Cancel changes
    // nothing (false).
    bool Edit(CWnd* owner);
    bool Shows() const { return show_; }
    const CString& Path() const { return path_; }

private:
    // A missing file or key, or any value but "1", hides them.
    bool Read() const;
    void Write() const;

    CString path_;
    bool show_ = true;
};

}  // namespace memberbrowser
