#pragma once
// The tool menus and tool bars of the installation, in "ToolMenu\PvToolMenu.xml"
// of the system folder (read once on first use): folds (menu groups) with an image
// and a show switch, their entries, and tool-bar layouts.
//
// Listings first empty the caller's list; the records in it are new copies the
// list owns. Numbers are read as decimal texts; a missing or non-numeric one is 0.

#include <cstdint>
#include <memory>
#include <vector>

#include "PvSysStore_export.h"
#include "mfc/cstring.h"

struct ToolMenuFold {
    CString name;  // node name
    CString image;  // "Image"
    std::int32_t index = -1;  // node index as a number
    std::int32_t show = 1;  // "show"
};

struct ToolMenuItem {
    CString name;  // node name
    CString cmd;  // "cmd"
    CString tip;  // "tip"
    std::int32_t itemtype = -1;  // "itemtype"
    std::int32_t cmdtype = -1;  // "cmdtype"
    std::int32_t width = 0;  // "width"
    std::int32_t flagid = 0;  // "flagid"
    CString media;  // "media"
};

struct ToolLayerItem {
    CString style;  // "style"
    CString indexs;  // "indexs"
};

using ToolMenuFoldList = std::vector<std::unique_ptr<ToolMenuFold>>;
using ToolMenuItemList = std::vector<std::unique_ptr<ToolMenuItem>>;
using ToolLayerItemList = std::vector<std::unique_ptr<ToolLayerItem>>;

class PVSYSSTORE_EXPORT CIToolMenuData {
public:
    CIToolMenuData() = delete;

    // The folds directly under the node at the name path (the empty path is the
    // root). False when there is no such node or it cannot hold children.
    static bool GetAllFold(const CString& path, ToolMenuFoldList& folds);
    // The entries of the fold at the name path; false when that is no fold.
    static bool GetAllFoldItem(const CString& path, ToolMenuItemList& items);
    // The layouts of the root's first layout folder; false when there is none.
    static bool GetAllLayout(ToolLayerItemList& layouts);

    // The show switch of the first fold under the root whose index is `index`:
    // `show` is set to 0 first; false when there is no such fold.
    static bool GetToolShow(int index, int& show);
    // Changes it in memory (until Save); false when there is no such fold.
    static bool SetToolShow(int index, int show);

    // Writes the file back where it was read from. False when it was never read or
    // cannot be written.
    static bool Save();
};
