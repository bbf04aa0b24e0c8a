#pragma once
// CToolBarXP: the widget library's toolbar, the class library's toolbar with flat
// buttons in the newer look. A dialog hosts it at its top; a click on an enabled button
// reaches the dialog as the button's command.

#include <vector>

#include "mfc/toolbar.h"

class CToolBarXP : public CToolBar {
    DECLARE_DYNAMIC(CToolBarXP)
public:
    // The row of buttons, image n for button n; FALSE before the window exists.
    BOOL LoadButtons(const std::vector<UINT>& commands);
};
