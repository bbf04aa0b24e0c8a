/*
 * Asks for one file name, by dialog when FILEDIA is 1 and at the command line otherwise, and
 * returns it as a string in the caller's result buffer.
 */
#include "aced/file_prompt.h"

#include <string>

#include "aced/editor_input.h"
#include "aced/system_variables.h"
#include "acrx/acut.h"
#include "mfc/dialog.h"
#include "text_util.h"
#include "win32/paths.h"

int acedGetFileD(const ACHAR* title, const ACHAR* defaultName, const ACHAR* extension, int flags, resbuf* result) {
    if (result == nullptr) return RTERROR;
    const std::string caption = title != nullptr ? title : "";
    std::string path;
    if (aced::shortVariable("FILEDIA") == 1) {
        const std::vector<std::string> chosen = pv::ui::CurrentDialogBackend().ChooseFiles(caption, (flags & 1) == 0);
        if (chosen.empty()) return RTCAN;
        path = chosen.front();
    } else {
        ACHAR buffer[1024];
        if (acedGetString(1, (caption + ": ").c_str(), buffer, sizeof buffer) != RTNORM) return RTCAN;
        path = aced::trim(buffer);
        // The default name is used only at the command line, when the answer is blank.
        if (path.empty() && defaultName != nullptr) path = defaultName;
        if (path.empty()) return RTCAN;
        // With extension "lin", "dashes" becomes "dashes.lin", while "dashes.txt" stays as typed.
        if (extension != nullptr && *extension != '\0' && pv::path::Extension(path).empty())
            path += std::string(".") + extension;
    }
    result->restype = RTSTR;
    result->rbnext = nullptr;
    // A newly allocated copy, which the caller has to free.
    result->resval.rstring = acutNewString(path.c_str());
    return RTNORM;
}
