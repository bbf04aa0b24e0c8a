/*
 * Checks what the console progress sink writes, using a memory stream for output and a clock that
 * moves only when a test sets it. Each timed test reports Shown, Changed and Closed in that order
 * and compares the whole text at the end. No test sleeps, so the moments are exact.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "TaskMeter/ConsoleProgress.h"

namespace {

using namespace std::chrono_literals;
using pv::ui::ConsoleProgress;

// A sink over a memory stream and a clock the test moves.
struct Console {
    // The stream and the clock hold addresses inside this object, so it must stay where it is.
    // Members are initialised in declared order: buffer and size come before the stream that
    // writes to them, and now before the sink that reads it.
    explicit Console(bool terminal)
        : stream(open_memstream(&buffer, &size)),
          sink(stream, terminal, [this] { return std::chrono::steady_clock::time_point(now); }) {}
    // Closing comes first because it may still write to the buffer, which open_memstream leaves to
    // the caller to free.
    ~Console() {
        std::fclose(stream);
        std::free(buffer);
    }
    std::string Text() {
        // buffer and size are only up to date after a flush.
        std::fflush(stream);
        return std::string(buffer, size);
    }
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* stream;
    std::chrono::steady_clock::duration now{};
    ConsoleProgress sink;
};

// The share is the number after 第 over the one after 共: 12 of 40 is 30. A total of zero, a count
// above the total or a missing number gives none.
TEST(ConsoleProgress, ShareDoneIsReadFromTheText) {
    const struct {
        const char* text;
        int percent;  // -1: none
    } cases[] = {
        {"正在计算: 第12个梁\\主梁 共40个", 30},
        {"正在计算第1个构件 共1个构件", 100},
        {"正在计算第0个构件 共3个构件", 0},
        {"准备计算中...", -1},
        {"正在计算第5个构件 共0个构件", -1},
        {"正在计算第9个构件 共3个构件", -1},
        {"第x个 共3个", -1},
    };
    for (const auto& c : cases) {
        const auto percent = ConsoleProgress::PercentOf(c.text);
        EXPECT_EQ(percent.value_or(-1), c.percent) << c.text;
    }
}

TEST(ConsoleProgress, ARunWithinASecondShowsNothing) {
    for (const bool terminal : {false, true}) {
        Console console(terminal);
        console.sink.Shown("准备计算中...");
        console.now = 900ms;
        console.sink.Changed("正在计算第1个构件 共2个构件");
        console.sink.Closed();
        EXPECT_EQ(console.Text(), "") << terminal;
    }
}

// The second change comes 400 ms after the line written at 1100 ms and is dropped; the third comes
// 1100 ms after it and is written.
TEST(ConsoleProgress, OffATerminalAtMostOneLinePerSecond) {
    Console console(false);
    console.sink.Shown("准备计算中...");
    console.now = 1100ms;
    console.sink.Changed("正在计算第1个构件 共4个构件");
    console.now = 1500ms;
    console.sink.Changed("正在计算第2个构件 共4个构件");
    console.now = 2200ms;
    console.sink.Changed("正在计算第3个构件 共4个构件");
    console.sink.Closed();
    EXPECT_EQ(console.Text(), "正在计算第1个构件 共4个构件 25%\n正在计算第3个构件 共4个构件 75%\n");
}

// Both changes fall at the same moment and both appear, so the one-second spacing does not apply
// here. The escape sequence erases what a longer earlier text left behind.
TEST(ConsoleProgress, OnATerminalOneLineRewritesItselfAndIsClearedAtTheEnd) {
    Console console(true);
    console.sink.Shown("准备计算中...");
    console.now = 1100ms;
    console.sink.Changed("正在计算第1个构件 共2个构件");
    console.sink.Changed("正在计算第2个构件 共2个构件");
    console.sink.Closed();
    EXPECT_EQ(console.Text(),
              "\r正在计算第1个构件 共2个构件 50%\033[K\r正在计算第2个构件 共2个构件 100%\033[K\r\033[K");
}

}  // namespace
