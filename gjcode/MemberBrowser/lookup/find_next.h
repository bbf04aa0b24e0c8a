#pragma once
// The component tree's find: a modeless find dialog whose "find next" selects the next
// item below the caret, in the tree's order and on through later branches, whose label
// matches; at the end it says so and selects the root.

#include "component_tree.h"

namespace memberbrowser::lookup {

// Whole word: the label equals the text; otherwise the text occurs in it. Without
// match case both are compared with ASCII letters folded.
bool LabelMatches(const CString& label, const CString& text, bool wholeWord, bool matchCase);

// Selects the next matching item after the caret item and returns it; null after telling
// the user that nothing was found below (the root is then selected).
HTREEITEM FindNextItem(CMyTreeCtrl& tree, const CString& text, bool wholeWord, bool matchCase);

// Opens one more find dialog over the window's tree (commands 205 and 7516).
void OpenFindDialog();
// Closes every find dialog open over the window (the window is closing).
void CloseFindDialogs();

}  // namespace memberbrowser::lookup
