/*
 * Saves a library's document, either to its own file name or to a given one; both ways meet in
 * SaveToFile, so a failed write gives the same message.
 */
#include "library_operations.h"
#include "win32/message_box.h"
#include "win32/window.h"

namespace pv::detaildata {

bool SaveToOpenedFile(CTopXML& document) {
    const CString path = document.GetFileName();
    if (path.IsEmpty()) return false;
    return SaveToFile(document, path);
}

bool SaveToFile(CTopXML& document, const CString& path) {
    if (document.SaveXMLData(path)) return true;
    CString text;
    text.Format("保存%s失败", path);
    text += "!";
    MessageBoxA(GetActiveWindow(), text, "Parvexsoft", MB_ICONWARNING | MB_TASKMODAL | MB_SETFOREGROUND);
    return false;
}

}  // namespace pv::detaildata
