/*
 * Hands command ids to the tool bar once its window exists.
 */
#include "PvWidgets/ToolBarXP.h"

IMPLEMENT_DYNAMIC(CToolBarXP, CToolBar)

BOOL CToolBarXP::LoadButtons(const std::vector<UINT>& commands) {
    if (!IsWindow()) return FALSE;
    return SetButtons(commands.data(), static_cast<int>(commands.size()));
}
