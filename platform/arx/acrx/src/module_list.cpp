/*
 * Turns a GBK text of module names, one per line, into UTF-8 strings and back, and settles whether
 * a listed name means a file beside the list or is handed back as written.
 */
#include "acrx/module_list.h"

#include <unistd.h>

#include "win32/codepage.h"
#include "win32/module.h"
#include "win32/paths.h"

namespace acrx {

std::vector<std::string> ModuleList(const std::string& gbkText) {
    std::vector<std::string> modules;
    const std::string text = pv::codepage::GbkToUtf8(gbkText);
    std::size_t start = 0;
    // The `<=` allows a last pass at the very end, where the line is empty and dropped:
    // "a\r\n\r\nb" gives "a" and "b", and an empty text gives no names.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) modules.push_back(line);
        start = end + 1;
    }
    return modules;
}

std::string ModuleListText(const std::vector<std::string>& modules) {
    std::string text;
    for (const std::string& module : modules) text += module + "\r\n";
    return pv::codepage::Utf8ToGbk(text);
}

std::string ListedModulePath(const std::string& listFolder, const std::string& module) {
    const std::string native = pv::path::ToNative(module);
    // The native form serves only for testing and joining; a rooted path goes back in its original
    // spelling.
    if (!native.empty() && native.front() == '/') return module;
    const std::string besideList = pv::path::Join(listFolder, native);
    if (native.find('/') != std::string::npos) return besideList;
    // A bare name stands for a file of another name too ("x.dll" for "libx.so").
    for (const std::string& candidate : pv::module::CandidateFiles(besideList))
        if (access(candidate.c_str(), F_OK) == 0) return besideList;
    return module;
}

}  // namespace acrx
