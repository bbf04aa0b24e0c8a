#pragma once
// The break key that long operations poll with acedUsrBrk. A break is asked for by
// Ctrl+C while a command runs (once the host has installed its handler) or by the
// script line "@break <n>" taken between commands; each break is answered by one poll.

namespace aced {

// Makes Ctrl+C (SIGINT) a break of the running command. With no command running,
// Ctrl+C ends the program as it did before.
void installBreakKeyHandler();
// Of the polls to come, n answer "no break" and the next one answers "break".
void breakAfterPolls(int polls);
// Told by the command runner when the outermost command starts and ends; a Ctrl+C
// that no poll has taken is forgotten with its command.
void outermostCommandStarts();
void outermostCommandEnded();

}  // namespace aced
