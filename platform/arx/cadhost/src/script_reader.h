#pragma once
// The script cadhost runs, read line by line from a file or standard input. It
// answers the editor's prompts and, as the process's script source, hands directive
// lines ("@msgbox yes") to the layer waiting for them. Comment lines ("#" first) are
// passed over; a trailing carriage return is dropped. A line longer than 64 KiB ends
// the script with a fault.

#include <cstdio>
#include <deque>
#include <optional>
#include <string>

#include "aced/editor_input.h"
#include "win32/script_source.h"

namespace cadhost {

class ScriptReader : public AcEdInputSource, public pv::ui::ScriptSource {
public:
    // Reads the named file; "-" reads standard input.
    explicit ScriptReader(const std::string& path);
    ~ScriptReader() override;
    ScriptReader(const ScriptReader&) = delete;
    ScriptReader& operator=(const ScriptReader&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    const std::string& name() const { return name_; }

    std::optional<std::string> nextLine() override;
    std::string location() const override;

    std::optional<std::string> TakeDirective(std::string_view keyword) override;
    std::string Location() const override { return location(); }

private:
    // The next line that is not a comment, read ahead and kept until taken.
    const std::optional<std::string>& peek();

    // The longest line a script may hold.
    static constexpr std::size_t kMaxScriptLineBytes = 64 * 1024;

    std::string name_;
    std::FILE* file_ = nullptr;
    bool overlong_ = false;  // a line passed the limit: nothing more is read
    bool ownsFile_ = false;
    int readLines_ = 0;  // lines read from the file so far
    int takenLine_ = 0;  // number of the last line taken
    std::optional<std::string> ahead_;
    int aheadLine_ = 0;
    bool haveAhead_ = false;
};

}  // namespace cadhost
