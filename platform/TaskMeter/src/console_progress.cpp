/*
 * Prints the progress of a run to a stream, staying silent for its first second. Shown starts the
 * run and its clock, Changed passes new texts on, and both go through Show, which adds the
 * percentage and decides whether to print. Closed ends the run, so the next Shown starts a new
 * quiet period.
 */
#include "TaskMeter/ConsoleProgress.h"

#include <cstdlib>

namespace pv::ui {

namespace {

constexpr auto kQuiet = std::chrono::seconds(1);  // a shorter run shows nothing
constexpr auto kLineEvery = std::chrono::seconds(1);  // lines off a terminal

// The number after the first occurrence of `mark` (a UTF-8 text), if any.
std::optional<long> NumberAfter(const std::string& text, const char* mark) {
    const size_t at = text.find(mark);
    if (at == std::string::npos) return std::nullopt;
    const char* start = text.c_str() + at + std::char_traits<char>::length(mark);
    char* end = nullptr;
    // strtol stops at the first character that is no digit, so the counting word after the number
    // does no harm; end == start means no number stood there.
    const long value = std::strtol(start, &end, 10);
    if (end == start || value < 0) return std::nullopt;
    return value;
}

}  // namespace

ConsoleProgress::ConsoleProgress(std::FILE* stream, bool terminal, Clock clock)
    : stream_(stream), terminal_(terminal), clock_(clock ? std::move(clock) : Clock(std::chrono::steady_clock::now)) {}

std::optional<int> ConsoleProgress::PercentOf(const std::string& text) {
    const std::optional<long> done = NumberAfter(text, "第"), total = NumberAfter(text, "共");
    // A total of zero would divide by zero, and a count above the total would give more than 100.
    // The division rounds down: 1 of 3 gives 33.
    if (!done || !total || *total == 0 || *done > *total) return std::nullopt;
    return static_cast<int>(*done * 100 / *total);
}

void ConsoleProgress::Shown(const std::string& text) {
    // A second Shown within a run keeps the start time, so it does not bring back the quiet
    // period.
    if (!running_) {
        running_ = true;
        started_ = clock_();
        printedAny_ = false;
    }
    Show(text);
}

void ConsoleProgress::Changed(const std::string& text) {
    // Texts that arrive before Shown or after Closed are dropped.
    if (running_) Show(text);
}

void ConsoleProgress::Show(const std::string& text) {
    const auto now = clock_();
    if (now - started_ < kQuiet) return;
    const std::optional<int> percent = PercentOf(text);
    std::string line = text;
    if (percent) line += " " + std::to_string(*percent) + "%";
    if (terminal_) {
        // Back to the line's start, the text, and the rest of the old line cleared.
        std::fprintf(stream_, "\r%s\033[K", line.c_str());
        lineOpen_ = true;
    } else {
        // Texts in between are dropped, not queued: after a line at 1.2 s, one at 1.9 s is lost
        // and one at 2.3 s is printed. printedAny_ keeps the previous run's lastLine_ from holding
        // back a new run's first line.
        if (printedAny_ && now - lastLine_ < kLineEvery) return;
        std::fprintf(stream_, "%s\n", line.c_str());
        lastLine_ = now;
    }
    printedAny_ = true;
    std::fflush(stream_);
}

void ConsoleProgress::Closed() {
    // On a terminal the progress line is erased; lines printed elsewhere stay.
    if (lineOpen_) {
        std::fputs("\r\033[K", stream_);
        std::fflush(stream_);
    }
    lineOpen_ = false;
    running_ = false;
}

}  // namespace pv::ui
