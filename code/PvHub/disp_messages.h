#pragma once
// The message boxes of the modelling module's helpers.

namespace pvhub {

// The text and "!" in a task-modal box with the exclamation icon, caption
// "Parvexsoft", owned by the active window.
void ShowHubMessage(const char* text);

}  // namespace pvhub
