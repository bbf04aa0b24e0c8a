// The input queue and the one place every prompt takes its answer.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "aced/command_runner.h"
#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "aced/system_variables.h"
#include "acrx/acut.h"
#include "text_util.h"
#include "window_directive.h"

AcEdInputQueue& AcEdInputQueue::instance() {
    static AcEdInputQueue queue;
    return queue;
}

void AcEdInputQueue::push(const std::string& line) { pending_.push_back(line); }

// The block keeps its own order ahead of what waits: pushing a, b in front of c gives a, b, c.
void AcEdInputQueue::pushFront(const std::deque<std::string>& lines) {
    pending_.insert(pending_.begin(), lines.begin(), lines.end());
}

void AcEdInputQueue::clear() { pending_.clear(); }

void AcEdInputQueue::dropFront(std::size_t n) {
    // Capped at the queue's size, since erasing past the end would be undefined; a larger n just
    // empties the queue.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(std::min(n, pending_.size())));
}

// Queued lines go before the source, which is read only once the queue is empty. The flag records
// where the latest line came from, so that location() can word a fault correctly.
std::optional<std::string> AcEdInputQueue::take() {
    if (!pending_.empty()) {
        std::string line = std::move(pending_.front());
        pending_.pop_front();
        lastFromSource_ = false;
        return line;
    }
    if (source_ == nullptr) return std::nullopt;
    lastFromSource_ = true;
    return source_->nextLine();
}

std::string AcEdInputQueue::location() const {
    if (source_ == nullptr) return {};
    const std::string where = source_->location();
    // The source's position is still named for a queued line, as the nearest place in the script,
    // but marked as not read from there.
    return lastFromSource_ || where.empty() ? where : where + " (typed by the host)";
}

void AcEdInputQueue::fail(const std::string& cause) {
    // The first fault is kept. Later ones are usually its consequences and would hide the cause.
    if (fault_) return;
    const std::string where = location();
    fault_ = where.empty() ? cause : where + ": " + cause;
}

std::string acedInputFault() { return AcEdInputQueue::instance().fault().value_or(std::string()); }

namespace aced {

namespace {

void echo(const std::string& answer) { AcCommandLineTranscript::instance().write(answer + "\n"); }

// Transparent commands running inside prompts, outermost first; each one's prompts can
// start another, and each level holds a stack frame of every prompt in between.
int& transparentDepth() {
    static int depth = 0;
    return depth;
}

// Runs a transparent command typed at a prompt, unless the nesting is full.
void runTransparent(const std::string& name) {
    // Checked before the depth is raised, so the refused command never starts. The fault set here
    // also makes the prompt that called end without an answer.
    if (transparentDepth() >= kMaxTransparentDepth) {
        acutPrintf("Transparent commands nest at most %d deep; '%s is refused.\n", kMaxTransparentDepth,
                   upper(name).c_str());
        AcEdInputQueue::instance().fail("transparent commands nest at most " + std::to_string(kMaxTransparentDepth) +
                                        " deep");
        return;
    }
    ++transparentDepth();
    AcEdCommandRunner::instance().runCommand(name);
    --transparentDepth();
}

}  // namespace

bool isCancel(const std::string& text) { return text == "^C" || text == "\x1b"; }

bool isDirective(const std::string& text) {
    const std::string t = trim(text);
    // A letter must follow the "@". That keeps "@dblclick" apart from a relative point such as
    // "@3,4", which has to reach the point parser.
    return t.size() > 1 && t[0] == '@' && std::isalpha(static_cast<unsigned char>(t[1]));
}

// Returns RTCAN so that a prompt can record the fault and end as cancelled in one statement.
int wrongAnswer(const std::string& what, const std::string& answer) {
    AcEdInputQueue::instance().fail("expected " + what + ", got \"" + answer + "\"");
    return RTCAN;
}

std::optional<std::string> takeAnswer(const ACHAR* prompt) {
    AcEdInputQueue& queue = AcEdInputQueue::instance();
    // Once a fault stands no further line is taken, so the remaining prompts fail at once instead
    // of using up answers meant for others.
    if (queue.fault()) return std::nullopt;
    for (;;) {
        if (prompt != nullptr) acutPrintf("%s", prompt);
        std::optional<std::string> line = queue.take();
        // Running out of input is a fault here, because a command is still waiting. The empty echo
        // ends the prompt's line in the transcript.
        if (!line) {
            echo("");
            queue.fail("the script ended while a command waits for an answer" +
                       (prompt != nullptr && *prompt != '\0' ? " to \"" + trim(prompt) + "\"" : std::string()));
            return std::nullopt;
        }
        echo(*line);
        if (isWindowDirective(*line)) {
            if (!applyWindowDirective(*line)) return std::nullopt;
            continue;  // the prompt is asked again
        }
        // Window directives were dealt with above, so a directive that gets this far has nothing
        // to act on and would otherwise be mistaken for an answer.
        if (isDirective(*line)) {
            queue.fail("no dialog or message box is waiting for \"" + *line + "\"");
            return std::nullopt;
        }
        takeFocusBack();
        if (queue.fault()) return std::nullopt;
        // "'zoom" looks up "zoom" and, if that command is transparent, runs it and asks the prompt
        // again. An unknown or non-transparent name falls through and is returned as an ordinary
        // answer with its apostrophe.
        if (line->size() > 1 && line->front() == '\'') {
            const AcEdCommand* command = acedRegCmds->lookupCmd(line->c_str() + 1);
            if (command != nullptr && command->isTransparent()) {
                runTransparent(line->substr(1));
                // A fault inside the transparent command ends the outer prompt as well.
                if (queue.fault()) return std::nullopt;
                continue;
            }
        }
        return line;
    }
}

// The whole text must be a number: "12abc" is kNotNumber, and "1e999", which overflows to
// infinity, is kNotFinite. The value is written only for kFinite, so a caller's default survives a
// bad answer.
NumberAnswer readReal(const std::string& text, double& value) {
    const std::string t = trim(text);
    if (t.empty()) return NumberAnswer::kNotNumber;
    char* end = nullptr;
    const double read = std::strtod(t.c_str(), &end);
    if (end == nullptr || *end != '\0') return NumberAnswer::kNotNumber;
    if (!std::isfinite(read)) return NumberAnswer::kNotFinite;
    value = read;
    return NumberAnswer::kFinite;
}

// Takes two or three coordinates, with z 0 when left out. A leading "@" adds LASTPOINT: "@3,4"
// after 10,10,0 gives 13,14,0. The result is untouched unless kFinite is returned.
NumberAnswer readPoint(const std::string& text, ads_point result) {
    std::string t = trim(text);
    bool relative = false;
    if (!t.empty() && t.front() == '@') {
        relative = true;
        t.erase(0, 1);
    }
    const std::vector<std::string> parts = splitAt(t, ',');
    if (parts.size() < 2 || parts.size() > 3) return NumberAnswer::kNotNumber;
    double xyz[3] = {0, 0, 0};
    NumberAnswer answer = NumberAnswer::kFinite;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const NumberAnswer part = readReal(parts[i], xyz[i]);
        if (part == NumberAnswer::kNotNumber) return part;
        // Remembered rather than returned, so that a later part that is no number still decides:
        // "1e999,abc" is kNotNumber.
        if (part == NumberAnswer::kNotFinite) answer = part;
    }
    if (answer != NumberAnswer::kFinite) return answer;
    if (relative) {
        resbuf last;
        if (acedGetVar("LASTPOINT", &last) == RTNORM)
            for (int i = 0; i < 3; ++i) xyz[i] += last.resval.rpoint[i];
        // Two finite numbers can still overflow when added, so the sums are tested again.
        if (!std::isfinite(xyz[0]) || !std::isfinite(xyz[1]) || !std::isfinite(xyz[2])) return NumberAnswer::kNotFinite;
    }
    for (int i = 0; i < 3; ++i) result[i] = xyz[i];
    return NumberAnswer::kFinite;
}

bool parseReal(const std::string& text, double& value) { return readReal(text, value) == NumberAnswer::kFinite; }

bool parsePoint(const std::string& text, ads_point result) { return readPoint(text, result) == NumberAnswer::kFinite; }

}  // namespace aced
