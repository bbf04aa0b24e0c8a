#pragma once
// The control of the window that last received the focus (the tree or one of the two
// grids); null before any of them had it. Commands act on it.

class CCtrlBase;

namespace memberbrowser {

void SetActiveControl(CCtrlBase* control);
CCtrlBase* ActiveControl();

}  // namespace memberbrowser
