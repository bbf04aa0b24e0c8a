#pragma once

namespace pvhub {

// Connects the module's view of the attribute bar to the bar's own module, and gives the
// bar its view of the open project, while the module is loaded.
void ConnectAttributeBar();
void DisconnectAttributeBar();

}  // namespace pvhub
