#pragma once
// A material grid: the steel rows or the bolt rows of the component selected in the
// tree, one row per model row. The columns come from a record type; each column's code
// says which model value it shows. Codes are shown as names (section kinds, grades,
// bolt kinds), "follow the project" codes as the project's setting in black and any
// other grade in red. The grid only reports what the user does; its director stores.

#include "GridWorks/EnterGrid.h"
#include "record_types.h"

namespace memberbrowser {

class CGjGrid : public CEnterGrid {
    DECLARE_DYNAMIC(CGjGrid)
public:
    static constexpr int kRowHeight = 30;
    static constexpr COLORREF kRed = RGB(255, 0, 0);
    static constexpr COLORREF kBlack = RGB(0, 0, 0);
    static constexpr COLORREF kYellow = RGB(255, 255, 0);

    explicit CGjGrid(bool steel) : steel_(steel) {}
    bool IsSteel() const { return steel_; }

    // One fixed header row with a column per item of the record and one fixed column.
    void Bind(const CDataRecord* record);
    const CDataRecord* Record() const { return record_; }

    // The attribute kind whose project material applies to rows shown next.
    void SetMemberKind(const CString& kind) { memberKind_ = kind; }

    // A model row: strings[first] is its id, strings[first + code] the value of a code,
    // then its state. Inserted at `at` (-1: the end); returns the new row's index.
    int AddRow(const CStringArray& strings, INT_PTR first, int at, bool anchor);
    void FillRow(const CStringArray& strings, INT_PTR first, int row);
    int DataRowCount() const { return GetRowCount() - GetFixedRowCount(); }
    long RowId(int row) const { return static_cast<long>(GetItemData(row, 0)); }
    // Rows from `from` on get their numbers again (1 for the first data row).
    void Renumber(int from);

    int CodeOfColumn(int column) const;
    int ColumnOfCode(int code) const;
    CString TextOfCode(int row, int code) const;
    // The strings a model row has per row: 13 for steel, 9 for bolts.
    int StringsPerRow() const { return steel_ ? 13 : 9; }

protected:
    afx_msg void OnSetFocus(CWnd* previous);
    // Delete asks the director to delete rows; new rows come from the commands only (the
    // entry grid's Insert would pass the focus row where the bolt grid reads its anchor flag).
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    // A focus move reaches the director as a selection change.
    afx_msg BOOL OnFocusMoved(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillSteelCell(int row, int column, int code, const CStringArray& strings, INT_PTR first);
    void FillBoltCell(int row, int column, int code, const CStringArray& strings, INT_PTR first, bool anchor);
    void StyleCell(int row, int column, bool anchor);
    void ShowSetting(int row, int column, const CString& code, const CString& followCode, const CString& projectText,
                     const CString& ownText, bool redWhenOwn);

    const CDataRecord* record_ = nullptr;
    bool steel_;
    CString memberKind_;
};

}  // namespace memberbrowser
