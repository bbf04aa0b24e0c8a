#pragma once
// The node bill: the five bills of every component below the caret item of the tree.

namespace memberbrowser::report {

// Gathers the rows under the progress window, then runs the bill dialog. An item that
// cannot be read ends it without a dialog.
void RunNodeBill();

}  // namespace memberbrowser::report
