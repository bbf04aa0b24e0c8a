#pragma once
// The reverse lookup of a graphic component: its drawing entities are handed to the
// drawing's search command through the project's exchange file ("TempFile.xml"),
// then the command is typed at the host's command line.

#include <functional>

#include "component_tree.h"

namespace memberbrowser::lookup {

// Three texts an entity: its handle, the component's name and "big kind\small kind".
// False (list empty) when the item is not a graphic component.
bool ReverseLookupList(const CMyTreeCtrl& tree, HTREEITEM item, const CStringArray& handles, CStringArray& out);

// Writes the exchange file into the project folder and, only when it is written, runs
// `beforeSending` (the window hands the drawing back) and types "_rptsearch" and "\n"
// at the host's command line. False with the reason otherwise.
bool SendReverseLookup(const CString& projectFolder, const CStringArray& list, CString& error,
                       const std::function<void()>& beforeSending = {});

// The window's reverse lookup of the caret item: a graphic component's entities are
// searched in the drawing, after the window has handed the drawing back. Any other
// item does nothing; an exchange file that cannot be written is reported.
void RunReverseLookup();

}  // namespace memberbrowser::lookup
