/*
 * Runs a modal pick list: the key and name arrays are filled before DoModal, and OnInitDialog
 * moves the window to the given point and turns the arrays into lines. Fill and OnOK both go
 * through MatchingRows, so the filter text ties a position in the list to a row of the arrays.
 * OnOK sets the answer just before it closes the dialog with IDOK.
 */
#include "dlg_import.h"

#include <algorithm>

namespace {

using pv::mfc::ControlKind;

const pv::mfc::DialogTemplate kTemplate{CDlgImport::IDD,
                                        "",
                                        0,
                                        0,
                                        160,
                                        150,
                                        {{CDlgImport::kFilterId, ControlKind::Edit, "", 0, 0, 160, 14},
                                         {CDlgImport::kListId, ControlKind::ListBox, "", 0, 14, 160, 136, LBS_NOTIFY}},
                                        WS_POPUP | WS_BORDER};
const pv::mfc::DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

BEGIN_MESSAGE_MAP(CDlgImport, CDialog)
ON_EN_CHANGE(CDlgImport::kFilterId, OnFilterChange)
ON_LBN_DBLCLK(CDlgImport::kListId, OnListDblClk)
END_MESSAGE_MAP()

BOOL CDlgImport::OnInitDialog() {
    CDialog::OnInitDialog();
    CRect own;
    GetWindowRect(&own);
    MoveWindow(m_topLeft.x, m_topLeft.y, own.Width(), own.Height());
    Fill();
    return TRUE;
}

std::vector<int> CDlgImport::MatchingRows() const {
    std::vector<int> rows;
    // An empty filter matches every row. With keys "10", "21" and "215" and the filter "21" the
    // result is {1, 2}, so list position 1 stands for row 2.
    for (INT_PTR row = 0; row < m_keys.GetSize() && row < m_names.GetSize(); ++row)
        if (m_keys[row].view().starts_with(m_filter.view())) rows.push_back(static_cast<int>(row));
    return rows;
}

void CDlgImport::Fill() {
    auto* list = static_cast<CListBox*>(GetDlgItem(kListId));
    if (!list) return;
    int keyWidth = 0;
    // Measured over all keys, not just the matching ones, so the name column stays put while the
    // filter narrows the list. With a longest key of 3, the key "21" gets 3 + 2 - 2 = 3 spaces.
    for (const CString& key : m_keys) keyWidth = std::max(keyWidth, key.GetLength());
    list->ResetContent();
    m_extent = 0;
    for (int row : MatchingRows()) {
        CString line = m_keys[row];
        line += CString(' ', keyWidth + 2 - m_keys[row].GetLength());
        line += m_names[row];
        list->AddString(line);
        m_extent = std::max(m_extent, line.GetLength());
    }
}

void CDlgImport::OnFilterChange() {
    GetDlgItemText(kFilterId, m_filter);
    Fill();
}

void CDlgImport::OnOK() {
    GetDlgItemText(kFilterId, m_filter);
    const auto* list = static_cast<CListBox*>(GetDlgItem(kListId));
    m_selection = list ? list->GetCurSel() : -1;
    if (m_filter.IsEmpty() && m_selection < 0) return;
    const std::vector<int> rows = MatchingRows();
    // Nothing to pick keeps the list open.
    if (rows.empty()) return;
    // With text typed but no line selected, the first match is taken.
    const std::size_t at = m_selection < 0 ? 0 : static_cast<std::size_t>(m_selection);
    m_answer = at < rows.size() ? m_names[rows[at]] : CString();
    EndDialog(IDOK);
}

void CDlgImport::OnListDblClk() { OnOK(); }
