// The two prompts of the type editor: a node or type name, and one parameter.
#include <utility>

#include "mfc/app.h"
#include "sec_type_edit_dlg.h"
#include "section_resources.h"

namespace {

// The kinds a new type may have, in the prompt's own wording (plates 29 and 30 are
// not offered).
const std::pair<int, const char*> kOfferedKinds[] = {{0, "热轧普通工字钢"},
                                                     {1, "热轧轻型工字钢"},
                                                     {2, "普通焊接H型钢"},
                                                     {3, "热轧T型钢（宽翼缘）"},
                                                     {4, "焊接L形截面"},
                                                     {5, "焊接H型变截面等腰"},
                                                     {6, "焊接H型变截面直角"},
                                                     {7, "热轧无缝钢管"},
                                                     {8, "圆钢"},
                                                     {9, "薄壁卷边槽钢"},
                                                     {10, "薄壁卷边Z型钢"},
                                                     {11, "焊接轻型H型钢"},
                                                     {12, "热轧普通槽钢"},
                                                     {13, "高频焊接轻型H型钢"},
                                                     {14, "热轧等边角钢"},
                                                     {15, "热轧不等边角钢"},
                                                     {16, "薄壁方钢管"},
                                                     {17, "薄壁矩形钢管"},
                                                     {18, "方钢"},
                                                     {19, "薄壁斜边Z型钢"},
                                                     {20, "焊接箱形截面"},
                                                     {21, "十字形截面"},
                                                     {22, "热轧H型钢（宽翼缘）"},
                                                     {23, "热轧H型钢（中翼缘）"},
                                                     {24, "热轧H型钢（窄翼缘）"},
                                                     {25, "热轧T型钢（中翼缘）"},
                                                     {26, "热轧T型钢（窄翼缘）"},
                                                     {27, "焊接薄壁钢管"},
                                                     {28, "热轧轻型槽钢"},
                                                     {31, "扁钢"},
                                                     {32, "菱形花纹钢板"},
                                                     {33, "扁豆形花纹钢板"},
                                                     {34, "圆豆形花纹钢板"},
                                                     {35, "压形钢板"},
                                                     {36, "夹心板"},
                                                     {37, "采光板"},
                                                     {38, "钢格栅板"}};

}  // namespace

CSetTypeNode::CSetTypeNode(CWnd* parent) : CDialog(kSetTypeNodeDialog, parent) {}

// No row is selected here, so a user who leaves the list alone, or finds it disabled, ends up with
// kind -1. m_bKindEnabled has to be set before the dialog opens, because it is read once at this
// point.
BOOL CSetTypeNode::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* kinds = static_cast<CComboBox*>(GetDlgItem(IDC_NODE_KIND));
    // The blank row lets the user go back to no kind after picking one. AddString returns the row
    // where the sorted list placed the text, and the data must go to that row; it then stays with
    // its text as later insertions shift the rows.
    kinds->SetItemData(kinds->AddString("   "), static_cast<DWORD_PTR>(-1));
    for (const auto& [code, text] : kOfferedKinds)
        kinds->SetItemData(kinds->AddString(text), static_cast<DWORD_PTR>(code));
    kinds->EnableWindow(m_bKindEnabled ? TRUE : FALSE);
    return TRUE;
}

void CSetTypeNode::OnOK() {
    GetDlgItemText(IDC_NODE_NAME, m_strName);
    const auto* kinds = static_cast<CComboBox*>(GetDlgItem(IDC_NODE_KIND));
    const int chosen = kinds->GetCurSel();
    // The code comes from the item data, not from the row: choosing "扁钢" gives 31 wherever sorting
    // put it. GetCurSel is negative when nothing is chosen, which becomes -1, the same value as
    // the blank row.
    m_nKind = chosen >= 0 ? static_cast<int>(kinds->GetItemData(chosen)) : -1;
    // A missing name is refused by returning without EndDialog, so the prompt stays open with its
    // contents. A missing kind is accepted and reaches the caller as -1.
    if (m_strName.IsEmpty()) {
        AfxMessageBox("不能为空");
        return;
    }
    EndDialog(IDOK);
}

CSecTypeParamDlg::CSecTypeParamDlg(CWnd* parent) : CDialog(kSecTypeParamDialog, parent) {}

BOOL CSecTypeParamDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* visible = static_cast<CComboBox*>(GetDlgItem(IDC_PARAM_VISIBLE));
    visible->InsertString(0, "YES");
    visible->InsertString(1, "NO");
    // Starts a new parameter as visible and leaves the list with a valid choice from the
    // beginning.
    visible->SetCurSel(0);
    return TRUE;
}

// Copies the controls into the members by hand and closes only when both texts are filled in. The
// description is checked first, so with both boxes empty the user is told about the description.
void CSecTypeParamDlg::OnOK() {
    GetDlgItemText(IDC_PARAM_DESC, m_strParamDesc);
    if (m_strParamDesc.IsEmpty()) {
        AfxMessageBox("参数描述不能为空");
        return;
    }
    GetDlgItemText(IDC_PARAM_NAME, m_strParamName);
    if (m_strParamName.IsEmpty()) {
        // Drops the description just read, so a refused entry does not leave half a parameter in
        // the members. The edit box keeps its text, and the next OK reads it again.
        m_strParamDesc.Empty();
        AfxMessageBox("参数名不能为空");
        return;
    }
    // Depends on the insertion order in OnInitDialog: row 0, "YES", gives true and row 1, "NO",
    // gives false.
    m_bParamVisible = static_cast<const CComboBox*>(GetDlgItem(IDC_PARAM_VISIBLE))->GetCurSel() == 0;
    EndDialog(IDOK);
}
