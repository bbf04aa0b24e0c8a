#pragma once
// The system documents: one per file of the system folder, each created and read
// on first use and deleted when the library unloads. A file that is missing or
// cannot be read gives an empty document (its root without children), which is
// not read again until the library is reloaded (the display settings: until
// Close).

#include "XmlNodeStore/XmlNodeStore.h"

namespace pv::sysstore {

CTopXML& SysAttDocument();  // the system attribute tree
CTopXML& DispSetDocument();  // the user's display settings
CTopXML& OptionsDocument();  // the system options
CTopXML& ToolMenuDocument();  // the tool menus
CTopXML& ReNameDocument();  // the rename lists

// Whether the system attribute tree was read whole from its file.
bool SysAttDocumentRead();

// Write the document back to the file it was read from. False when the file was
// never read whole (writing would replace a file this process could not read, or
// create one that was missing) or cannot be written.
bool SaveDispSetDocument();
bool SaveToolMenuDocument();

// Deletes the display settings; the next DispSetDocument reads the file again.
void CloseDispSetDocument();

// Deletes every loaded document (at unload).
void ReleaseSystemDocuments();

}  // namespace pv::sysstore
