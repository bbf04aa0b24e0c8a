#pragma once
// The brace style dialogs: the user picks one of six brace styles and edits the style's
// five dimensions (a1, a2, d1, d2, d3) on its picture. The choice and the dimensions of
// every style live in the project's attribute store, under a folder of its own for each
// dialog, and are written there only when the dialog closes with OK.

#include <array>
#include <optional>

#include "PvSectionCmd/SectMng.h"
#include "mfc/arrays.h"
#include "mfc/dialog.h"

namespace pvhub {

constexpr int kBraceStyleCount = 6;

// What tells the two dialogs apart.
struct BraceDialogKind {
    UINT templateId;
    UINT styleList;
    UINT picturePlace;
    const char* storeFolder;  // "系统定义\支撑选项\轴段支撑\"
    const char* pictureFormat;  // below the system folder, "%02d" the style number from 1
};

inline constexpr BraceDialogKind kAxisBraceDialog{221, 253, 254, "系统定义\\支撑选项\\轴段支撑\\",
                                                  "\\sect\\brace\\zdzc\\支撑%02d.GJD"};
inline constexpr BraceDialogKind kDiagonalBraceDialog{222, 256, 255, "系统定义\\支撑选项\\对角支撑\\",
                                                      "\\sect\\brace\\djzc\\对角点支撑%02d.GJD"};

// The style index a stored LastIndex list gives: the value of its "LastIndex" pair, or
// `current` when there is none; a value outside 0 to 5 gives the first style.
int StyleIndexFromList(const CStringArray& pairs, int current);

}  // namespace pvhub

class CBraceStyleDlg : public CDialog {
public:
    // The chosen style, 0 to 5, and its dimensions; after OK they hold what was stored.
    int m_nIndex = 0;
    double m_a1 = 0;
    double m_a2 = 0;
    double m_d1 = 0;
    double m_d2 = 0;
    double m_d3 = 0;

protected:
    CBraceStyleDlg(const pvhub::BraceDialogKind& kind, CWnd* parent);
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnStyleChange();
    DECLARE_MESSAGE_MAP()

private:
    CString ItemPath(const char* item) const;
    CString StyleItemPath(int index) const;
    // The list of the style as edited since the dialog opened, else as stored.
    CStringArray& StyleList(int index);
    void TakeDimensions(const CStringArray& pairs);
    void ShowStyle();
    // Writes the edited lists and the chosen style; false (after telling the user) when
    // the store lacks one of the items.
    bool Store();

    const pvhub::BraceDialogKind& kind_;
    CSectMng picture_;
    std::array<std::optional<CStringArray>, pvhub::kBraceStyleCount> edited_;
};

// 轴段支撑: the styles of the braces on axis segments.
class CBraceDlg : public CBraceStyleDlg {
public:
    explicit CBraceDlg(CWnd* parent = nullptr) : CBraceStyleDlg(pvhub::kAxisBraceDialog, parent) {}
};

// 对角支撑: the styles of the braces between two corners.
class CDJBraceDlg : public CBraceStyleDlg {
public:
    explicit CDJBraceDlg(CWnd* parent = nullptr) : CBraceStyleDlg(pvhub::kDiagonalBraceDialog, parent) {}
};
