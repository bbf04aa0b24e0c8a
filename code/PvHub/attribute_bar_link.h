#pragma once

namespace pvhub {

// Connects the module's view of the attribute bar to the bar's own module while the
// module is loaded.
void ConnectAttributeBar();
void DisconnectAttributeBar();

}  // namespace pvhub
