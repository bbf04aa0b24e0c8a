#pragma once
// The gallery manager's rules that need no window: which commands are enabled, how the
// controls follow a size change, which names are allowed, and how tree directories,
// name paths and equipment keys turn into one another.
#include <optional>

#include "PvDetailDesk_export.h"
#include "mfc/cstring.h"
#include "mfc/geometry_types.h"

namespace gallery {

// Command ids of the gallery manager's toolbar and pop-up menus.
namespace cmd {
constexpr UINT kTreeNewType = 32768;
constexpr UINT kTreeRename = 32770;
constexpr UINT kTreeDelete = 32771;
constexpr UINT kTreeAddEquipment = 32772;
constexpr UINT kListRename = 32778;
constexpr UINT kListDelete = 32779;
constexpr UINT kListEdit2d = 32781;
constexpr UINT kListEdit3d = 32782;
constexpr UINT kBarNewType = 32783;
constexpr UINT kBarAddEquipment = 32784;
constexpr UINT kBarEdit2d = 32787;
constexpr UINT kBarLayout = 32789;
constexpr UINT kBarEdit3d = 32792;
constexpr UINT kLayout2 = 32794;
constexpr UINT kLayout3 = 32795;
constexpr UINT kLayout4 = 32796;
constexpr UINT kView2dEdit = 32797;
constexpr UINT kView3dEdit = 32798;
constexpr UINT kBarDelete = 32800;
constexpr UINT kBarImport = 32802;
constexpr UINT kBarExport = 32803;
constexpr UINT kBarMerge = 32804;
constexpr UINT kExportNodeDesc = 243;
constexpr UINT kImportNodeDesc = 245;
}  // namespace cmd

// What the enabling rules look at.
enum class FocusOn { Nothing, List, Tree, Other };
struct CommandContext {
    int level = 0;  // of the tree's selected node; 0 without one
    int listItems = 0;
    bool listHasSelection = false;
    FocusOn focus = FocusOn::Nothing;
    int mode = 0;
    bool galleryLoaded = false;
    bool noGraphicsEdit = false;
};

// Whether the command is enabled; nothing when its rule leaves the state as it is (a
// command without a rule included).
PVDETAILDESK_EXPORT std::optional<bool> CommandEnabled(UINT id, const CommandContext& context);

// Ids of the dialog's controls.
namespace ctl {
constexpr UINT kTree = 201;
constexpr UINT kList = 202;
constexpr UINT kPlace2d = 204;
constexpr UINT kView2d = 205;
constexpr UINT kPlace3d = 206;
constexpr UINT kView3d = 207;
constexpr UINT kStatus = 213;
constexpr UINT kHidden = 214;
constexpr UINT kSizeGrip = 1003;
}  // namespace ctl

// The new rectangle (parent's client coordinates) of the control of that id after
// the dialog's client area grew by dx and dy; divisions truncate toward zero.
PVDETAILDESK_EXPORT CRect ResizedRect(UINT id, const CRect& rect, int dx, int dy);

// The first of \ / : ? " < > | in the name; nothing when it has none.
PVDETAILDESK_EXPORT std::optional<char> ForbiddenNameChar(const CString& name);
// The warning of a refused name.
PVDETAILDESK_EXPORT CString ForbiddenNameWarning();

// The library's root is not part of a name path. With an empty root path the tree's
// top item is the library root, so a directory loses its first part; otherwise the
// tree's top item is the root path's last node, and the directory follows the root
// path's parent.
PVDETAILDESK_EXPORT CString NamePathOfTreeDir(const CString& rootPath, const CString& treeDir);
// The directory under which the tree shows the node of a name path, given the text of
// the tree's top item; empty when the root path does not hold the node.
PVDETAILDESK_EXPORT CString TreeDirOfNamePath(const CString& rootPath, const CString& topText, const CString& namePath);

// The node index named by a chosen key ("A$B$7@0" -> "7"): the text after its last
// "$" cut before its last "@"; empty without a "$".
PVDETAILDESK_EXPORT CString NodeIndexOfChosenKey(const CString& key);
// The holder's index path named by a chosen key ("A$B$7" -> "A\B").
PVDETAILDESK_EXPORT CString HolderIndexPathOfKey(const CString& key);
// A name path as the library builds it, which starts with the library root's own name
// ("设备库\电气\配电柜"), without that name ("电气\配电柜"); empty for the root itself.
PVDETAILDESK_EXPORT CString NamePathBelowLibraryRoot(const CString& libraryPath);

// The parent part of a name path and its last node.
PVDETAILDESK_EXPORT CString ParentOfPath(const CString& path);
PVDETAILDESK_EXPORT CString JoinPath(const CString& parent, const CString& name);

// A source category the project keeps under another name.
PVDETAILDESK_EXPORT CString ProjectPathOfSourcePath(const CString& sourcePath);

}  // namespace gallery
