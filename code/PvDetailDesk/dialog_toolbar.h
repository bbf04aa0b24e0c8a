#pragma once
// The toolbar at the top of a gallery dialog: a flat bar of 23 x 22 buttons with 16 x 16
// images cut from a bitmap (light grey is transparent), over the client area's top; the
// dialog's controls move down below it and the dialog grows by its room.
#include <vector>

#include "PvWidgets/ToolBarXP.h"
#include "mfc/gdi.h"

namespace gallery {

// The room a toolbar takes at the top of a dialog.
constexpr int kToolBarRoom = 22 + 4;

// Moves every child window of the dialog down by the height and makes the dialog that
// much higher.
void MakeRoomAtTop(CWnd& dialog, int height);

// Makes the bar (control-bar id 0xE800) with the buttons and their images from the
// bitmap resource, at the top of the dialog; false when the bar cannot be made.
bool PlaceDialogToolBar(CWnd& dialog, CToolBarXP& bar, CImageList& images, const std::vector<UINT>& commands,
                        UINT bitmapId);

}  // namespace gallery
