#include "aced/command_runner.h"

#include "aced/line_directives.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <exception>

#include "acdb/database.h"
#include "acdb/document.h"
#include "acdb/host_services.h"
#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "aced/user_break.h"
#include "acrx/acut.h"
#include "mfc/window_system.h"
#include "text_util.h"
#include "window_directive.h"

AcEditor& AcEditor::instance() {
    static AcEditor editor;
    return editor;
}

void AcEditor::addReactor(AcEditorReactor* reactor) {
    if (reactor != nullptr && std::find(reactors_.begin(), reactors_.end(), reactor) == reactors_.end())
        reactors_.push_back(reactor);
}

void AcEditor::removeReactor(AcEditorReactor* reactor) { std::erase(reactors_, reactor); }

AcEdCommandRunner& AcEdCommandRunner::instance() {
    static AcEdCommandRunner runner;
    return runner;
}

namespace {

// The name a command reports to reactors and CMDNAMES: its global name without "_".
std::string reportedName(const AcEdCommand& command) {
    std::string name = command.globalName();
    if (!name.empty() && name.front() == '_') name.erase(0, 1);
    return aced::upper(name);
}

// A command that leaves a resource handle pushed would make every later dialog load
// from its module; one that pops too often takes another's. Either is reported and
// the handles are put back as the command found them.
void checkResourceHandles(const std::string& command, const AcApDocManager::ResourceHandleMark& atStart) {
    if (acDocManager->resourceHandlesBalanced(atStart)) return;
    const int balance = acDocManager->resourceHandleBalance(atStart);
    if (balance > 0) {
        acutPrintf("Command %s left %d resource handle push(es) without a pop; the resource handles are restored.\n",
                   command.c_str(), balance);
    } else {
        acutPrintf("Command %s popped resource handles it had not pushed; the resource handles are restored.\n",
                   command.c_str());
    }
    acDocManager->restoreResourceHandles(atStart);
}

}  // namespace

bool AcEdCommandRunner::runCommand(const std::string& name) {
    AcEdInputQueue& queue = AcEdInputQueue::instance();
    const AcEdCommand* command = acedRegCmds->lookupCmd(name.c_str());
    if (command == nullptr) {
        acutPrintf("Unknown command \"%s\".\n", aced::upper(name).c_str());
        queue.fail("unknown command \"" + name + "\"");
        return false;
    }
    // Session commands (NEW, OPEN) replace the drawing and run outside any bracket.
    runBracketed(reportedName(*command), (command->commandFlags() & ACRX_CMD_SESSION) == 0, command->functionAddr());
    return true;
}

void AcEdCommandRunner::runAsCommand(const std::string& name, const std::function<void()>& action) {
    runBracketed(aced::upper(name), true, action);
}

void AcEdCommandRunner::runBracketed(const std::string& reported, bool undoable, const std::function<void()>& body) {
    AcEdInputQueue& queue = AcEdInputQueue::instance();
    // Only a command typed on an idle command line gets a bracket of its own: nested
    // ones belong to the step of the command that runs them.
    const bool bracketed = active_.empty() && undoable;
    AcApDocument* document = acDocManager->curDocument();
    AcDbDatabase* db = document != nullptr ? document->database() : nullptr;
    if (bracketed && db != nullptr) {
        acDocManager->lockDocument(document, AcAp::kWrite);
        db->beginCommand(reported.c_str());
    }
    const bool outermost = active_.empty();
    const AcApDocManager::ResourceHandleMark resources = acDocManager->markResourceHandles();
    active_.push_back(reported);
    if (outermost) aced::outermostCommandStarts();
    acedEditor->notify([&](AcEditorReactor* r) { r->commandWillStart(reported.c_str()); });
    try {
        body();
    } catch (const std::exception& error) {
        // The command is over either way: its bracket and lock must still end.
        queue.fail("command " + reported + " failed: " + error.what());
    } catch (...) {
        queue.fail("command " + reported + " failed");
    }
    const bool failed = queue.fault().has_value();
    acedEditor->notify([&](AcEditorReactor* r) {
        if (failed)
            r->commandFailed(reported.c_str());
        else
            r->commandEnded(reported.c_str());
    });
    active_.pop_back();
    if (outermost) {
        aced::outermostCommandEnded();
        checkResourceHandles(reported, resources);
    }
    if (bracketed && db != nullptr) {
        // A command that replaced the drawing has already ended its bracket.
        if (acDocManager->curDocument() == document) {
            db->endCommand();
            acDocManager->unlockDocument(document);
        }
    }
    if (active_.empty()) typePostedStrings();
}

bool AcEdCommandRunner::runInput() {
    AcEdInputQueue& queue = AcEdInputQueue::instance();
    while (!quitRequested_) {
        if (queue.fault()) return false;
        typePostedStrings();
        const std::optional<std::string> line = queue.take();
        if (!line) return !queue.fault();
        const std::vector<std::string> words = aced::splitWords(*line);
        if (words.empty() || aced::isCancel(words.front())) continue;
        if (aced::isWindowDirective(*line)) {
            acutPrintf("%s\n", aced::trim(*line).c_str());
            if (!aced::applyWindowDirective(*line)) return false;
            continue;
        }
        if (aced::isDirective(words.front())) {
            if (aced::runLineDirective(*line)) continue;
            queue.fail("no dialog or message box is waiting for \"" + aced::trim(*line) + "\"");
            return false;
        }
        aced::takeFocusBack();
        if (queue.fault()) return false;
        acutPrintf("Command: %s\n", aced::trim(*line).c_str());
        // On the command line a blank ends an answer as Enter does.
        queue.pushFront(std::deque<std::string>(words.begin() + 1, words.end()));
        runCommand(words.front());
    }
    return !queue.fault();
}

void AcEdCommandRunner::postCommandString(const std::string& text) { posted_.push_back(text); }

void AcEdCommandRunner::typePostedStrings() {
    // An idle host first delivers the messages posted meanwhile, as its message loop
    // would: a character posted to the command-line window joins the strings below.
    pv::ui::PumpMessages();
    // Strings posted one after another are typed one after another: a word may span two.
    std::string text;
    for (const std::string& piece : posted_) text += piece;
    posted_.clear();
    std::deque<std::string> lines;
    std::string current;
    bool pendingToken = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r') {
            lines.push_back(current);
            current.clear();
            pendingToken = false;
        } else if (c == '\x1b') {
            if (pendingToken) lines.push_back(current);
            lines.push_back("^C");
            current.clear();
            pendingToken = false;
        } else if (c != '\0') {
            current += c;
            pendingToken = true;
        }
    }
    // Text without a final blank stays typed but not entered; nothing waits for it.
    if (pendingToken) lines.push_back(current);
    if (!lines.empty()) AcEdInputQueue::instance().pushFront(lines);
}

void acedPostCommandString(const ACHAR* text) {
    if (text != nullptr) AcEdCommandRunner::instance().postCommandString(text);
}

namespace {

std::vector<std::string>& commandLog() {
    static std::vector<std::string> log;
    return log;
}

std::string number(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

int runWithAnswers(std::vector<std::string> tokens) {
    if (tokens.empty()) return RTERROR;
    std::string logged;
    for (const std::string& token : tokens) logged += (logged.empty() ? "" : " ") + token;
    commandLog().push_back(logged);
    const std::string name = tokens.front();
    if (acedRegCmds->lookupCmd(name.c_str()) == nullptr) {
        acutPrintf("Unknown command \"%s\".\n", aced::upper(name).c_str());
        return RTERROR;
    }
    AcEdInputQueue& queue = AcEdInputQueue::instance();
    const std::size_t before = queue.pendingCount();
    queue.pushFront(std::deque<std::string>(tokens.begin() + 1, tokens.end()));
    AcEdCommandRunner& runner = AcEdCommandRunner::instance();
    const bool outerFailure = runner.takeReportedFailure();
    runner.runCommand(name);
    const bool failed = runner.takeReportedFailure();
    if (outerFailure) runner.reportFailure();  // the calling command's report stands
    // Answers the command did not ask for are dropped, not typed on.
    if (queue.pendingCount() > before) queue.dropFront(queue.pendingCount() - before);
    if (queue.fault()) return RTCAN;
    return failed ? RTREJ : RTNORM;
}

void appendToken(std::vector<std::string>& tokens, int type, const resbuf* rb, std::va_list* args) {
    switch (type) {
        case RTSTR: {
            const char* text = rb != nullptr ? rb->resval.rstring : va_arg(*args, const char*);
            tokens.emplace_back(text != nullptr ? text : "");
            break;
        }
        case RTPOINT:
        case RT3DPOINT: {
            const ads_real* p = rb != nullptr ? rb->resval.rpoint : va_arg(*args, const ads_real*);
            tokens.push_back(number(p[0]) + "," + number(p[1]) + (type == RT3DPOINT ? "," + number(p[2]) : ""));
            break;
        }
        case RTREAL:
        case RTANG:
        case RTORINT: tokens.push_back(number(rb != nullptr ? rb->resval.rreal : va_arg(*args, double))); break;
        case RTSHORT: tokens.push_back(std::to_string(rb != nullptr ? rb->resval.rint : va_arg(*args, int))); break;
        case RTLONG: tokens.push_back(std::to_string(rb != nullptr ? rb->resval.rlong : va_arg(*args, int))); break;
        default: break;
    }
}

}  // namespace

int acedCommand(int rtype, ...) {
    std::vector<std::string> tokens;
    std::va_list args;
    va_start(args, rtype);
    for (int type = rtype; type != 0 && type != RTNONE; type = va_arg(args, int)) {
        if (type != RTSTR && type != RTPOINT && type != RT3DPOINT && type != RTREAL && type != RTANG &&
            type != RTORINT && type != RTSHORT && type != RTLONG) {
            va_end(args);
            return RTERROR;
        }
        appendToken(tokens, type, nullptr, &args);
    }
    va_end(args);
    return runWithAnswers(std::move(tokens));
}

const std::vector<std::string>& acedCommandLog() { return commandLog(); }
