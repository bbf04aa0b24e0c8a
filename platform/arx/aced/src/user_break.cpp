/*
 * Turns Ctrl+C, or a scripted count of polls, into a break that a running command picks up by
 * polling acedUsrBrk.
 */
#include "aced/user_break.h"

#include <signal.h>

#include "aced/editor_input.h"

namespace {

volatile sig_atomic_t commandRunning = 0;
volatile sig_atomic_t ctrlCPressed = 0;
int pollsBeforeBreak = -1;  // -1: no scripted break waits

extern "C" void onCtrlC(int) {
    if (commandRunning) {
        ctrlCPressed = 1;
        return;
    }
    // With no command running, the default action is put back and the signal raised again, which
    // ends the process.
    signal(SIGINT, SIG_DFL);
    raise(SIGINT);
}

}  // namespace

int acedUsrBrk() {
    // breakAfterPolls(2) lets two polls pass; the third returns 1 and leaves -1.
    if (pollsBeforeBreak >= 0 && pollsBeforeBreak-- == 0) return 1;
    if (ctrlCPressed) {
        ctrlCPressed = 0;
        return 1;
    }
    return 0;
}

namespace aced {

void installBreakKeyHandler() {
    struct sigaction action = {};
    action.sa_handler = onCtrlC;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
}

void breakAfterPolls(int polls) { pollsBeforeBreak = polls < 0 ? -1 : polls; }

void outermostCommandStarts() { commandRunning = 1; }

void outermostCommandEnded() {
    commandRunning = 0;
    ctrlCPressed = 0;
}

}  // namespace aced
