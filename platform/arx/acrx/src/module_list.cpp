#include "acrx/module_list.h"

#include "win32/codepage.h"

namespace acrx {

std::vector<std::string> ModuleList(const std::string& gbkText) {
    std::vector<std::string> modules;
    const std::string text = pv::codepage::GbkToUtf8(gbkText);
    std::size_t start = 0;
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

}  // namespace acrx
