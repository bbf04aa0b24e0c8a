#pragma once
// The purlin and girt option bars: the layout values on a dimensioned picture, and the
// sag rods laid between the members (rows of straight rods, diagonals, and the items the
// rods and the strut sleeves take). A command goes on only when its bar ends with OK.

#include "PvSectionCmd/SectMng.h"
#include "mfc/dialog.h"
#include "purlin_bar_settings.h"

namespace pvhub {

// What tells the roof bar from the wall bar.
struct PurlinBarKind {
    UINT templateId;
    const char* storeItem;  // the picture values' item in the attribute store
    const char* pictureFile;  // below the system folder
    UINT optionsButton;  // opens the sag-rod parameters
    bool hasBottomDiagonal;  // the roof bar's eave diagonal
    PurlinBarSettings& (*settings)();
};

inline constexpr PurlinBarKind kRoofPurlinBar{
    214, "系统定义\\屋檩选项\\屋檩\\WL", "\\sect\\purlin\\屋面檩条.GJD", 281, true, RoofPurlinSettings};
inline constexpr PurlinBarKind kWallGirtBar{
    224, "系统定义\\屋檩选项\\墙檩\\QL", "\\sect\\purlin\\墙面檩条.GJD", 3, false, WallGirtSettings};

// The controls both bars share.
inline constexpr UINT kRowsList = 200;
inline constexpr UINT kStraightRodList = 201;
inline constexpr UINT kDiagonalRodList = 202;
inline constexpr UINT kSleeveList = 234;
inline constexpr UINT kTopDiagonalCheck = 232;
inline constexpr UINT kBottomDiagonalCheck = 233;
inline constexpr UINT kAttributeButton = 235;
inline constexpr UINT kPicturePlace = 236;

}  // namespace pvhub

class CPurlinBarDlg : public CDialog {
protected:
    CPurlinBarDlg(const pvhub::PurlinBarKind& kind, CWnd* parent);
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnEnablingChange();
    afx_msg void OnAttributeDefinition();
    afx_msg void OnSagRodOptions();
    DECLARE_MESSAGE_MAP()

private:
    pvhub::PurlinBarSettings& Settings() const { return kind_.settings(); }
    void FillItemLists();
    void ApplyEnablingRule();
    CString ChosenItem(UINT list) const;
    // Writes the picture values; false (after telling the user) when the store lacks
    // the bar's item.
    bool StorePictureValues(const CStringArray& pairs);

    const pvhub::PurlinBarKind& kind_;
    CSectMng picture_;
};

// 屋面檩条选项: before roof purlins are laid.
class CPurLinDlg : public CPurlinBarDlg {
public:
    explicit CPurLinDlg(CWnd* parent = nullptr) : CPurlinBarDlg(pvhub::kRoofPurlinBar, parent) {}
};

// 墙面檩条选项: before wall girts are laid.
class CWallPurlinDlg : public CPurlinBarDlg {
public:
    explicit CWallPurlinDlg(CWnd* parent = nullptr) : CPurlinBarDlg(pvhub::kWallGirtBar, parent) {}
};
