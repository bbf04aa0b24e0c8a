#pragma once

namespace pvhub {

// The handler of every command not written yet: one line on the command line naming
// the command typed.
void NotBuiltYet();

}  // namespace pvhub
