#pragma once
// 夹层信息: the mezzanine of a span, chosen by type on four picture buttons and entered on
// the type's dimensioned picture. Each type remembers the values last used with it, for
// all spans, while the module is loaded. "无夹层" takes a mezzanine away again. OK takes
// only a mezzanine that can be built: heights and bays greater than 0, fitting the span.

#include <array>

#include "PvSectionCmd/SectMng.h"
#include "mezzanine_check.h"
#include "mfc/controls.h"
#include "mfc/dialog.h"

namespace pvhub {

constexpr UINT kMezzanineDialog = 202;
constexpr UINT kMezzaninePicturePlace = 226;
constexpr UINT kMezzaninePicture = 1001;
constexpr UINT kNoMezzanineButton = 234;
// The picture buttons of types 1 to 4.
constexpr UINT kMezzanineTypeButtons[4] = {230, 200, 232, 233};

// The values each type starts with and remembers (index 0 is type 1).
std::array<Mezzanine, 4>& RememberedMezzanines();

}  // namespace pvhub

class CJiaCengDlg : public CDialog {
public:
    explicit CJiaCengDlg(CWnd* parent = nullptr) : CDialog(pvhub::kMezzanineDialog, parent) {}

    pvhub::Mezzanine m_mezzanine;  // in: the span's; out after IDOK: the chosen one
    double m_dSpanLength = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnType1() { ChooseType(1); }
    afx_msg void OnType2() { ChooseType(2); }
    afx_msg void OnType3() { ChooseType(3); }
    afx_msg void OnType4() { ChooseType(4); }
    afx_msg void OnNoMezzanine();
    DECLARE_MESSAGE_MAP()

private:
    void ChooseType(int type);
    void ReadPicture();
    void OpenPicture(const pvhub::Mezzanine& values);
    void ShowButtonImages();

    int type_ = 1;
    CSectMng picture_;
    std::array<CBitmapButton, 4> buttons_;
};
