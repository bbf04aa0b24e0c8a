#pragma once
// Progress of long runs on a console that is not the command line: nothing for a run
// that ends within about a second; after that, on a terminal one line that rewrites
// itself with the share done, elsewhere at most one line per second. The share is read
// from the text itself ("第12个… 共40个" is 30 %).

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "TaskMeter/PvProInterface.h"

namespace pv::ui {

class ConsoleProgress : public ProgressSink {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Writes to `stream`; `terminal` chooses the rewriting line. The clock is the steady
    // clock unless a test gives its own.
    ConsoleProgress(std::FILE* stream, bool terminal, Clock clock = {});

    void Shown(const std::string& text) override;
    void Changed(const std::string& text) override;
    void Closed() override;

    // The share done that a progress text names, 0 to 100; none when it names no count.
    static std::optional<int> PercentOf(const std::string& text);

private:
    void Show(const std::string& text);

    std::FILE* stream_;
    bool terminal_;
    Clock clock_;
    std::chrono::steady_clock::time_point started_{}, lastLine_{};
    bool running_ = false;
    bool lineOpen_ = false;  // a rewriting line waits for its end
    bool printedAny_ = false;
};

}  // namespace pv::ui
