/*
 * Holds one unowned pointer that the setter overwrites and the getter returns.
 */
#include "active_control.h"

namespace memberbrowser {

namespace {
CCtrlBase* active = nullptr;
}  // namespace

void SetActiveControl(CCtrlBase* control) { active = control; }
CCtrlBase* ActiveControl() { return active; }

}  // namespace memberbrowser
