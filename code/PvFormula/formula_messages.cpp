/*
 * Puts the stopping position into one modal message box and returns once it is dismissed.
 */
#include "formula_messages.h"

#include "mfc/app.h"
#include "mfc/cstring.h"

namespace pv::formula {

void ShowSyntaxError(int position) {
    CString message;
    message.Format("格式错误位置于: %d", position);
    AfxMessageBox(message);
}

}  // namespace pv::formula
