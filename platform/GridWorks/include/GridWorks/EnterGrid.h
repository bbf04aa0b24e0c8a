#pragma once
// The entry grid: a grid whose edits go to a director. An accepted cell edit raises
// the change event with the parameters row, column, new text and old text; the Insert
// key raises the new event and the Delete key the delete event (with the focus cell's
// row and column). What the director answers is its own business: it puts texts back
// or refuses through the grid itself.

#include "CalcDirector/Direct.h"
#include "GridWorks/GridCtrl.h"

class CEnterGrid : public CGridCtrl, public CCtrlBase {
    DECLARE_DYNAMIC(CEnterGrid)
public:
    void SetMenuID(UINT menuId) { menuId_ = menuId; }
    UINT GetMenuID() const { return menuId_; }

protected:
    bool OnEndEditCell(int row, int col, const CString& oldText) override;
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()

private:
    CStringArray FocusParams() const;
    UINT menuId_ = 0;
};
