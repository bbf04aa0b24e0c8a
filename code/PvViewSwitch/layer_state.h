#pragma once
// The on/off state of the working drawing's layers, as the display-control bar reads
// and switches it. A layer that does not exist is never created here.
#include <functional>

#include "mfc/cstring.h"

namespace viewswitch {

// How a switch treats a layer already in the wanted state.
enum class Switch { kWhenDifferent, kAlways };

// Whether the layer exists and is on.
bool LayerShown(const CString& name);
bool LayerExists(const CString& name);
// Switches an existing layer on or off; a missing one is left alone.
void SwitchLayer(const CString& name, bool on, Switch mode);
// Every layer name of the working drawing, in table order, erased ones skipped.
void ForEachLayer(const std::function<void(const CString&)>& visit);

}  // namespace viewswitch
