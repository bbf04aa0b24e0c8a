/*
 * Works out, control by control, where a rule list dialog's child window goes when the client size
 * changes.
 */
#include "rule_layout.h"

#include "win32/message_box.h"

namespace quantityrun {

CRect FollowClientResize(UINT id, const CRect& rect, int dx, int dy) {
    const CRect moved(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
    switch (id) {
        case rule_ids::kGroupBox:
        case rule_ids::kListFrame:
        case rule_ids::kSpareFrame: {
            // Both directions must qualify, or the control moves whole. A 327 by 263 frame with dx
            // 10 and dy 5 keeps its corner and becomes 337 by 268.
            const bool grows =
                ((rect.top >= 7 && dy > 0) || rect.Height() > 20) && ((rect.left >= 7 && dx > 0) || rect.Width() > 20);
            return grows ? CRect(rect.left, rect.top, rect.right + dx, rect.bottom + dy) : moved;
        }
        case rule_ids::kRestoreButton: return CRect(rect.left + dx, rect.top, rect.right + dx, rect.bottom);
        case IDOK:
        case IDCANCEL:
        case rule_ids::kSizeGrip: return moved;
        default: return rect;
    }
}

}  // namespace quantityrun
