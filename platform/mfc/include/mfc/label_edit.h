#pragma once
// The record of a finished in-place label edit (LVN_ENDLABELEDIT, TVN_ENDLABELEDIT):
// the item and its new text; a null text means the edit was cancelled.
#include "mfc/list_ctrl.h"
#include "mfc/tree_ctrl.h"

#define LVN_BEGINLABELEDIT (LVN_FIRST - 5u)
#define TVN_BEGINLABELEDIT (TVN_FIRST - 10u)

struct NMLVDISPINFO {
    NMHDR hdr;
    LVITEM item;
};

struct NMTVDISPINFO {
    NMHDR hdr;
    TVITEM item;
};
