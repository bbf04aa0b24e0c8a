#pragma once
// Running commands: the command line loop, acedCommand, the queue of command strings
// sent to the main window, and the editor reactors told when commands start and end.
//
// A command runs with its document locked, inside the database's command bracket: the
// objects it opens for write are recorded for undo, and when it ends every entity it
// appended or modified is drawn again. Command strings posted while a command runs are
// typed in after it ends. At the end of a command typed on the command line, resource
// handles it pushed and did not pop (or popped and had not pushed) are reported and
// put back as they were.

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "acrx/resbuf.h"

class AcApDocument;
class AcDbDatabase;

class AcEditorReactor {
public:
    virtual ~AcEditorReactor() = default;
    virtual void commandWillStart(const ACHAR* /*cmdStr*/) {}
    virtual void commandEnded(const ACHAR* /*cmdStr*/) {}
    virtual void commandCancelled(const ACHAR* /*cmdStr*/) {}
    virtual void commandFailed(const ACHAR* /*cmdStr*/) {}
    virtual void beginDwgOpen(const ACHAR* /*filename*/) {}
    virtual void endDwgOpen(const ACHAR* /*filename*/) {}
    virtual void beginSave(AcDbDatabase* /*database*/, const ACHAR* /*intendedName*/) {}
    virtual void saveComplete(AcDbDatabase* /*database*/, const ACHAR* /*actualName*/) {}
};

class AcEditor {
public:
    static AcEditor& instance();
    void addReactor(AcEditorReactor* reactor);
    void removeReactor(AcEditorReactor* reactor);

    template <typename Fn>
    void notify(Fn fn) {
        const std::vector<AcEditorReactor*> copy = reactors_;
        for (AcEditorReactor* reactor : copy) fn(reactor);
    }

private:
    std::vector<AcEditorReactor*> reactors_;
};

#define acedEditor (&AcEditor::instance())

class AcEdCommandRunner {
public:
    static AcEdCommandRunner& instance();

    // Runs a command by the name typed. False when no command has the name (the fault
    // is recorded: "unknown command"). Commands run within a command are nested (the
    // transparent ones and acedCommand's).
    bool runCommand(const std::string& name);
    // Runs an action of the user's that is no command (the edit of a double-click) as a
    // command of that name runs: in an undo step of its own when no command runs (in
    // the running command's otherwise), its document locked, the editor reactors told,
    // and what it changed drawn again when it ends. Whatever dialog it shows, and any
    // dialog or command reached from that one, changes the drawing inside that step.
    void runAsCommand(const std::string& name, const std::function<void()>& action);
    // Reads command lines from the input queue and runs them until the input ends,
    // QUIT is given, or a fault stops it. Blank lines between commands are passed
    // over. True when the input ended without a fault.
    bool runInput();
    // The names of the commands running, outermost first.
    const std::vector<std::string>& activeCommands() const { return active_; }

    // QUIT asks the loop to stop after the current command.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void resetQuit() { quitRequested_ = false; }

    // The stand-in for a WM_COPYDATA message to the main window: the text is typed on
    // the command line once the current command ends, a blank or a line break ending
    // each answer, ESC (27) cancelling.
    void postCommandString(const std::string& text);
    // A command says it could not do all it was asked (a line type not in its file):
    // acedCommand answers RTREJ for it.
    void reportFailure() { failureReported_ = true; }
    // Whether one was reported since the last call; clears the report.
    bool takeReportedFailure() { return std::exchange(failureReported_, false); }
    bool hasPostedStrings() const { return !posted_.empty(); }

private:
    // The bracket every command runs in; `undoable` is false for a session command,
    // which replaces the drawing and so records nothing.
    void runBracketed(const std::string& reported, bool undoable, const std::function<void()>& body);
    void typePostedStrings();

    std::vector<std::string> active_;
    std::deque<std::string> posted_;
    bool quitRequested_ = false;
    bool failureReported_ = false;
};

// Posts text to the command line, as a WM_COPYDATA message (data kind 1) to the main
// window does.
void acedPostCommandString(const ACHAR* text);

// Runs a host command with its answers: pairs of (RTSTR, text), (RTPOINT or
// RT3DPOINT, point), (RTREAL, value), (RTSHORT, value), ended by 0 or RTNONE. An empty
// text is Enter. RTNORM, RTERROR for an unknown command, RTCAN when it was cancelled,
// RTREJ when the command reported that it could not do all it was asked.
int acedCommand(int rtype, ...);
// The same from a result-buffer list.

// Every call of acedCommand, one line each ("zoom e"), in order; tests read it.
const std::vector<std::string>& acedCommandLog();
