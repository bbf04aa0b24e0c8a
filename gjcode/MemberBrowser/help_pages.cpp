#include "help_pages.h"

#include <string>

#include "mfc/app.h"
#include "win32/ascii_fold.h"
#include "win32/open_document.h"

namespace memberbrowser {

CString HelpFilePath(const CString& systemFolder) {
    // Only ASCII letters change case: the bytes of other characters stay as they are.
    std::string folder = pv::win32::LowerAscii(systemFolder.str());
    const std::string from = "sysdata", to = "help";
    for (std::size_t at = folder.find(from); at != std::string::npos; at = folder.find(from, at + to.size()))
        folder.replace(at, from.size(), to);
    return CString((folder + "\\砚川算量2009（钢构版）帮助手册.chm").c_str());
}

void OpenPage(const CString& address) {
    if (!pv::shell::OpenDocument(address.str())) AfxMessageBox(CString("无法打开：") + address);
}

}  // namespace memberbrowser
