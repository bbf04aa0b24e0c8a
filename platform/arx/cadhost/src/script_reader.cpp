#include "script_reader.h"

#include <cstdio>

#include "win32/ascii_fold.h"

namespace cadhost {

ScriptReader::ScriptReader(const std::string& path) {
    if (path == "-") {
        name_ = "<stdin>";
        file_ = stdin;
    } else {
        name_ = path;
        file_ = std::fopen(path.c_str(), "rb");
        ownsFile_ = true;
    }
}

ScriptReader::~ScriptReader() {
    if (ownsFile_ && file_ != nullptr) std::fclose(file_);
}

namespace {

bool isComment(const std::string& line) {
    for (char c : line) {
        if (c == '#') return true;
        if (c != ' ' && c != '\t') return false;
    }
    return false;
}

}  // namespace

const std::optional<std::string>& ScriptReader::peek() {
    if (haveAhead_) return ahead_;
    haveAhead_ = true;
    ahead_.reset();
    if (file_ == nullptr || overlong_) return ahead_;
    // Whoever types the input (a person, another program) sees everything printed so
    // far, the prompt it answers included, before the host waits for the next line.
    if (file_ == stdin) std::fflush(stdout);
    for (;;) {
        std::string line;
        int c = 0;
        bool any = false;
        while ((c = std::fgetc(file_)) != EOF) {
            any = true;
            if (c == '\n') break;
            line += static_cast<char>(c);
            if (line.size() > kMaxScriptLineBytes) break;
        }
        if (!any) return ahead_;
        ++readLines_;
        // A line with no end (a device, a damaged file) would fill the memory: the
        // script ends there, with a fault at that line.
        if (line.size() > kMaxScriptLineBytes) {
            overlong_ = true;
            takenLine_ = readLines_;
            AcEdInputQueue::instance().fail("a script line is at most " + std::to_string(kMaxScriptLineBytes) +
                                            " bytes long");
            return ahead_;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (isComment(line)) continue;
        ahead_ = std::move(line);
        aheadLine_ = readLines_;
        return ahead_;
    }
}

std::optional<std::string> ScriptReader::nextLine() {
    std::optional<std::string> line = peek();
    haveAhead_ = false;
    if (line)
        takenLine_ = aheadLine_;
    else
        takenLine_ = readLines_;
    return line;
}

std::string ScriptReader::location() const { return name_ + ":" + std::to_string(takenLine_); }

std::optional<std::string> ScriptReader::TakeDirective(std::string_view keyword) {
    const std::optional<std::string>& line = peek();
    if (!line) return std::nullopt;
    std::size_t start = 0;
    while (start < line->size() && (*line)[start] == ' ') ++start;
    std::size_t end = start;
    while (end < line->size() && (*line)[end] != ' ' && (*line)[end] != '\t') ++end;
    const std::string_view word(line->data() + start, end - start);
    if (!pv::win32::EqualsNoCase(word, keyword)) return std::nullopt;
    return nextLine();
}

}  // namespace cadhost
