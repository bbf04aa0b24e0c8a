#pragma once
// The size grid of the library dialog: one row per size of the shown type, one
// column per shown parameter. User sizes (stored with a leading blank) are red and
// editable; system sizes are read-only. The director turns the grid's new, delete
// and change events into catalogue changes, each saved at once.

#include <vector>

#include "CalcDirector/Direct.h"
#include "GridWorks/EnterGrid.h"
#include "PvProfiles/SteelSecMgr.h"

class CSecSizeGrid : public CEnterGrid {
    DECLARE_DYNAMIC(CSecSizeGrid)
public:
    static constexpr LPARAM kNewRow = -1;

    // Shows the sizes of the type; nothing happens when it is missing.
    void ShowType(const PvSecTypeID& id);
    // The shown type, or null when it is gone.
    PvSteelSecType* ShownType() const;

    int AddSizeRow(const PvSteelSec& size, int at = -1);
    int NewSizeRow();
    bool RefreshRowValues(int row, const PvSteelSec& size);
    void SortRows();
    void SelectSizeRow(short sizeId);
    void GetSelectedRows(std::vector<int>& rows) const;
    // Red first parameter cell: a size the user defined.
    bool IsUserRow(int row) const;
    short RowSizeId(int row) const { return static_cast<short>(GetItemData(row, 0)); }
    void MarkUserRow(int row);

private:
    int ShownParamCount(const PvSteelSecType& type) const;
    bool RowGreater(int a, int b) const;
    void SwapRows(int a, int b);

    PvSecTypeID m_shownTypeId;
};

class CSecSizeDirect : public CDirect {
public:
    void SetGrid(CSecSizeGrid* grid) { m_pGrid = grid; }

    long CtrlNew(CCtrlBase* control) override;
    BOOL CtrlDel(CCtrlBase* control) override;
    BOOL CtrlChange(CCtrlBase* control) override;
    BOOL CtrlCopy(CCtrlBase*) override { return FALSE; }

private:
    bool DeleteRow(int row, int column);
    // Refuses a row whose size is used or is not the user's, with the message.
    bool MayDelete(int row) const;
    // A new size from the row's rounded values; null when a value is not above 0.
    PvSteelSec* BuildCandidate(const PvSteelSecType& type, int row) const;
    BOOL ApplyToNewRow(PvSteelSecType& type, int row, const CString& oldText, int column);
    BOOL ApplyToSize(PvSteelSecType& type, PvSteelSec& size, int row, const CString& oldText, int column);
    void PutBack(int row, int column, const CString& oldText);
    // Keeps each cell of the row to three decimals.
    void RoundRow(int row);
    // "参数相同" and the old text back when another size has the candidate's values.
    bool RefusedAsSame(const PvSteelSec& candidate, int row, int column, const CString& oldText);
    // Why no such size can exist, naming its dimensions, and the old text back, when the
    // candidate's dimensions break a rule of its kind.
    bool RefusedAsImpossible(const PvSteelSecType& type, const PvSteelSec& candidate, int row, int column,
                             const CString& oldText);
    // The size-name dialog until the name is free in the type; false on Cancel.
    bool AskFreeName(const PvSteelSecType& type, CString& name);

    CSecSizeGrid* m_pGrid = nullptr;
};
