#pragma once
// The visual check: "ksjy" runs one member's or node's calculator in check mode and
// shows its rows in the result bar docked at the bottom; "gbjy" deletes the bar. The
// module keeps the last check's calculator while the bar shows its result set.
#include "mfc/cstring.h"

class CResultDlg;

namespace quantityrun {

void CheckMember();
void CloseResultBar();

// The bar of the last check, null before the first and after "gbjy".
CResultDlg* ResultBar();

// What the bar says of an attribute name "钢结构\柱\GZ1" at position "A-1": the
// information line "构件信息:GZ1_A-1" and the kind name "柱" (the project material's key).
struct CheckCaption {
    CString info;
    CString kindName;
};
CheckCaption CaptionOf(const CString& attName, const CString& position);

}  // namespace quantityrun
