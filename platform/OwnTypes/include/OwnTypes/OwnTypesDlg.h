#pragma once
// The user type dialog: the drawing of one user-defined object of the store, edited with
// the drawing control (a script types its outline into control 1002) and kept in the
// store on OK. Modal.

// Shows the dialog for the object `id` (0: no object; the drawing starts empty and
// nothing is kept) over `parent` (a window's handle slot, or null for the main window);
// returns when it closes.
void showOwnTypesDlg(const long& id, void** parent);
