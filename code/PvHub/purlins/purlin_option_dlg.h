#pragma once
// 檩条参数选项: the sag-rod parameters edited on four pictures (one row, two rows,
// straight rod, diagonal rod). OK takes the edited values over and stores them; Cancel
// keeps the values of the last load.

#include <array>

#include "PvSectionCmd/SectMng.h"
#include "mfc/dialog.h"
#include "sag_rod_params.h"

namespace pvhub {

constexpr UINT kPurlinOptionDialog = 215;
// The pictures' places, in list order. The picture windows take the ids 1001 to 1004
// in the same order, so that each one can be addressed on its own.
constexpr UINT kSagRodPicturePlaces[kSagRodListCount] = {237, 238, 239, 240};
constexpr UINT kFirstSagRodPicture = 1001;

}  // namespace pvhub

class CPurlinOptionDlg : public CDialog {
public:
    explicit CPurlinOptionDlg(CWnd* parent = nullptr) : CDialog(pvhub::kPurlinOptionDialog, parent) {}

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::array<CSectMng, pvhub::kSagRodListCount> pictures_;
};
