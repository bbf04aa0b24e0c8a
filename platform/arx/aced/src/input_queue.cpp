// The input queue and the one place every prompt takes its answer.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "aced/command_runner.h"
#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "aced/system_variables.h"
#include "acrx/acut.h"
#include "text_util.h"

AcEdInputQueue& AcEdInputQueue::instance() {
    static AcEdInputQueue queue;
    return queue;
}

void AcEdInputQueue::push(const std::string& line) { pending_.push_back(line); }

void AcEdInputQueue::pushFront(const std::deque<std::string>& lines) {
    pending_.insert(pending_.begin(), lines.begin(), lines.end());
}

void AcEdInputQueue::clear() { pending_.clear(); }

void AcEdInputQueue::dropFront(std::size_t n) {
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(std::min(n, pending_.size())));
}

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
    return lastFromSource_ || where.empty() ? where : where + " (typed by the host)";
}

void AcEdInputQueue::fail(const std::string& cause) {
    if (fault_) return;
    const std::string where = location();
    fault_ = where.empty() ? cause : where + ": " + cause;
}

std::string acedInputFault() { return AcEdInputQueue::instance().fault().value_or(std::string()); }

int acedUsrBrk() { return 0; }

namespace aced {

namespace {

void echo(const std::string& answer) { AcCommandLineTranscript::instance().write(answer + "\n"); }

}  // namespace

bool isCancel(const std::string& text) { return text == "^C" || text == "\x1b"; }

bool isDirective(const std::string& text) {
    const std::string t = trim(text);
    return t.size() > 1 && t[0] == '@' && std::isalpha(static_cast<unsigned char>(t[1]));
}

int wrongAnswer(const std::string& what, const std::string& answer) {
    AcEdInputQueue::instance().fail("expected " + what + ", got \"" + answer + "\"");
    return RTCAN;
}

std::optional<std::string> takeAnswer(const ACHAR* prompt) {
    AcEdInputQueue& queue = AcEdInputQueue::instance();
    if (queue.fault()) return std::nullopt;
    for (;;) {
        if (prompt != nullptr) acutPrintf("%s", prompt);
        std::optional<std::string> line = queue.take();
        if (!line) {
            echo("");
            queue.fail("the script ended while a command waits for an answer" +
                       (prompt != nullptr && *prompt != '\0' ? " to \"" + trim(prompt) + "\"" : std::string()));
            return std::nullopt;
        }
        echo(*line);
        if (isDirective(*line)) {
            queue.fail("no dialog or message box is waiting for \"" + *line + "\"");
            return std::nullopt;
        }
        if (line->size() > 1 && line->front() == '\'') {
            const AcEdCommand* command = acedRegCmds->lookupCmd(line->c_str() + 1);
            if (command != nullptr && command->isTransparent()) {
                AcEdCommandRunner::instance().runCommand(line->substr(1));
                if (queue.fault()) return std::nullopt;
                continue;
            }
        }
        return line;
    }
}

bool parseReal(const std::string& text, double& value) {
    const std::string t = trim(text);
    if (t.empty()) return false;
    char* end = nullptr;
    value = std::strtod(t.c_str(), &end);
    return end != nullptr && *end == '\0';
}

bool parsePoint(const std::string& text, ads_point result) {
    std::string t = trim(text);
    bool relative = false;
    if (!t.empty() && t.front() == '@') {
        relative = true;
        t.erase(0, 1);
    }
    const std::vector<std::string> parts = splitAt(t, ',');
    if (parts.size() < 2 || parts.size() > 3) return false;
    double xyz[3] = {0, 0, 0};
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!parseReal(parts[i], xyz[i])) return false;
    if (relative) {
        resbuf last;
        if (acedGetVar("LASTPOINT", &last) == RTNORM)
            for (int i = 0; i < 3; ++i) xyz[i] += last.resval.rpoint[i];
    }
    for (int i = 0; i < 3; ++i) result[i] = xyz[i];
    return true;
}

}  // namespace aced
