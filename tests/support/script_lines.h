#pragma once
// A script source over lines held in memory, for tests of the layers that take their
// answers from the running script. Lines starting with "#" are comments, as in host scripts.

#include <cctype>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win32/script_source.h"

namespace pv::test {

class ScriptLines : public pv::ui::ScriptSource {
public:
    explicit ScriptLines(std::vector<std::string> lines) : lines_(lines.begin(), lines.end()) {}

    std::optional<std::string> TakeDirective(std::string_view keyword) override {
        while (!lines_.empty() && lines_.front().rfind("#", 0) == 0) Next();
        if (lines_.empty()) return std::nullopt;
        const std::string& line = lines_.front();
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) return std::nullopt;
        const std::string word = line.substr(start, line.find_first_of(" \t", start) - start);
        if (!SameWord(word, keyword)) return std::nullopt;
        return Next();
    }
    std::string Location() const override { return "test.scr:" + std::to_string(taken_); }
    std::size_t Remaining() const { return lines_.size(); }

private:
    static bool SameWord(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }
    std::string Next() {
        std::string line = lines_.front();
        lines_.pop_front();
        ++taken_;
        return line;
    }
    std::deque<std::string> lines_;
    int taken_ = 0;
};

}  // namespace pv::test
