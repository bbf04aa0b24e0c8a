#pragma once
// A pick list that opens where the user points: a filter field over a list of
// "key  name" lines. Typing keeps the lines whose key begins with the typed text; the
// answer is the name of the line chosen.

#include <vector>

#include "mfc/arrays.h"
#include "mfc/dialog.h"
#include "mfc/message_map.h"

class CDlgImport : public CDialog {
public:
    static constexpr UINT IDD = 2001;
    static constexpr UINT kFilterId = 2000;
    static constexpr UINT kListId = 2002;

    CDlgImport(const CPoint& topLeft, CWnd* owner = nullptr) : CDialog(IDD, owner), m_topLeft(topLeft) {}

    // The rows: a key and a name each (both arrays as long).
    CStringArray m_keys;
    CStringArray m_names;

    // After OK: the name of the chosen row.
    const CString& GetAnswer() const { return m_answer; }
    // The width, in characters, of the widest line shown.

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnFilterChange();
    afx_msg void OnListDblClk();
    DECLARE_MESSAGE_MAP()

private:
    // The rows whose key begins with the filter, in order.
    std::vector<int> MatchingRows() const;
    void Fill();

    CPoint m_topLeft;
    CString m_filter;
    int m_selection = -1;
    int m_extent = 0;
    CString m_answer;
};
