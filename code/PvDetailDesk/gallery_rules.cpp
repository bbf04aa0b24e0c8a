/*
 * Pure functions decide command states, control rectangles and name checks, and convert between
 * the three ways a gallery node is written: tree directory, name path and "$"-joined key. They
 * keep no state, so the result depends on the arguments alone. NamePathOfTreeDir and
 * TreeDirOfNamePath undo each other for nodes under the same root path, and a change to one needs
 * the matching change in the other.
 */
#include "gallery_rules.h"

namespace gallery {

std::optional<bool> CommandEnabled(UINT id, const CommandContext& context) {
    using namespace cmd;
    const bool listUsable = context.listItems > 0;
    switch (id) {
        case kTreeNewType:
        case kBarNewType: return context.level == 2;
        case kTreeAddEquipment:
        case kBarAddEquipment: return context.level == 2 || context.level == 3;
        case kTreeRename:
        case kTreeDelete: return context.level == 3;
        case kBarDelete:
            // Delete follows the focus. A list without a selected item gives no answer rather than
            // false, so the button keeps the state it had.
            switch (context.focus) {
                case FocusOn::List:
                    if (listUsable && context.listHasSelection) return true;
                    return std::nullopt;
                case FocusOn::Tree: return context.level == 3;
                case FocusOn::Other: return false;
                case FocusOn::Nothing: return std::nullopt;
            }
            return std::nullopt;
        case kListEdit2d:
        case kListEdit3d:
        case kView2dEdit:
        case kView3dEdit: return !context.noGraphicsEdit;
        case kBarEdit2d:
        case kBarEdit3d: return listUsable && !context.noGraphicsEdit;
        case kBarImport:
        case kBarMerge: return context.mode != 1;
        case kBarExport: return context.mode != 1 && context.galleryLoaded;
        default: return std::nullopt;
    }
}

// With dy = 100 the tree grows by 25 while the list moves down 25 and grows by 75. The 2D view
// grows by 80, and the 3D view moves down 80 and grows by 20. The shares of a column have to add
// up to dy, or its controls drift apart.
CRect ResizedRect(UINT id, const CRect& rect, int dx, int dy) {
    int left = rect.left, top = rect.top, width = rect.Width(), height = rect.Height();
    switch (id) {
        case ctl::kTree: height += dy / 4; break;
        case ctl::kList:
            top += dy / 4;
            height += (dy * 3) / 4;
            break;
        case ctl::kPlace2d:
        case ctl::kView2d:
            width += dx;
            height += (dy * 4) / 5;
            break;
        case ctl::kPlace3d:
        case ctl::kView3d:
            top += (dy * 4) / 5;
            width += dx;
            height += dy / 5;
            break;
        case ctl::kStatus:
            top += dy;
            width += dx;
            break;
        case ctl::kSizeGrip:
            left += dx;
            top += dy;
            break;
        default: break;
    }
    return CRect(left, top, left + width, top + height);
}

namespace {
constexpr char kForbidden[] = {'\\', '/', ':', '?', '"', '<', '>', '|'};
}

std::optional<char> ForbiddenNameChar(const CString& name) {
    for (char forbidden : kForbidden)
        if (name.Find(forbidden) >= 0) return forbidden;
    return std::nullopt;
}

CString ForbiddenNameWarning() {
    CString text = "构件名不能包括以下字符:\n";
    // The array is a list of characters without a terminating null, so sizeof is exactly their
    // number.
    for (std::size_t i = 0; i < sizeof kForbidden; ++i) {
        if (i > 0) text += " ";
        text += kForbidden[i];
    }
    return text;
}

CString ParentOfPath(const CString& path) {
    const int last = path.ReverseFind('\\');
    return last < 0 ? CString() : path.Left(last);
}

CString JoinPath(const CString& parent, const CString& name) {
    if (parent.IsEmpty()) return name;
    if (name.IsEmpty()) return parent;
    return parent + "\\" + name;
}

CString NamePathOfTreeDir(const CString& rootPath, const CString& treeDir) {
    if (treeDir.IsEmpty()) return "";
    if (rootPath.IsEmpty()) {
        const int first = treeDir.Find('\\');
        return first < 0 ? CString() : treeDir.Mid(first + 1);
    }
    // With root "电气\配电柜" the tree's top item is "配电柜", so the directory "配电柜\A" gets the parent
    // "电气" in front and becomes "电气\配电柜\A".
    return JoinPath(ParentOfPath(rootPath), treeDir);
}

CString TreeDirOfNamePath(const CString& rootPath, const CString& topText, const CString& namePath) {
    if (namePath.IsEmpty()) return "";
    if (rootPath.IsEmpty()) return JoinPath(topText, namePath);
    // The backslash is part of the comparison, so root "电气" does not take in a sibling such as
    // "电气2".
    if (namePath != rootPath && namePath.Left(rootPath.GetLength() + 1) != rootPath + "\\") return "";
    const CString parent = ParentOfPath(rootPath);
    // The extra 1 skips the backslash after the parent. A root of one node has no parent, and the
    // name path is then already the directory.
    return parent.IsEmpty() ? namePath : namePath.Mid(parent.GetLength() + 1);
}

CString NodeIndexOfChosenKey(const CString& key) {
    const int dollar = key.ReverseFind('$');
    if (dollar < 0) return "";
    CString index = key.Mid(dollar + 1);
    // In "A$B$7@0" the last "$" is at 3, which leaves "7@0"; the "@" at 1 then cuts it to "7".
    const int at = index.ReverseFind('@');
    return at < 0 ? index : index.Left(at);
}

CString HolderIndexPathOfKey(const CString& key) {
    const int dollar = key.ReverseFind('$');
    // A key without "$" is taken whole as the holder.
    CString holder = dollar < 0 ? key : key.Left(dollar);
    holder.Replace("$", "\\");
    return holder;
}

CString NamePathBelowLibraryRoot(const CString& libraryPath) {
    const int first = libraryPath.Find('\\');
    return first < 0 ? CString() : libraryPath.Mid(first + 1);
}

CString ProjectPathOfSourcePath(const CString& sourcePath) {
    const CString special = "暖通\\风设备\\其它设备";
    // The whole path must match, ignoring case; paths below this category pass through unchanged.
    if (sourcePath.CompareNoCase(special) == 0) return "暖通\\风设备\\其它风设备";
    return sourcePath;
}

}  // namespace gallery
