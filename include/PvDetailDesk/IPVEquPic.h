#pragma once
// CIPVEquPic: how outside modules reach the equipment gallery. Each call builds its
// dialog, runs it and destroys it; nothing outlives a call.
//
// An equipment key is its holder's file key, "$" and its node index; the blocks the
// gallery copies into a drawing are named by the key followed by "@0" (2D) and "@1"
// (3D). A root path names the gallery node whose subtree is shown ("" the whole
// gallery). Mode 1 is choosing: a chosen thumbnail's blocks go into the current
// drawing and its key comes back.
#include <memory>

#include "PvDetailDesk_export.h"
#include "mfc/cstring.h"

class CSldFileData;

class PVDETAILDESK_EXPORT CIPVEquPic {
public:
    CIPVEquPic() = delete;
    // Browsing or choosing, without editing: the chosen key, the preselected key for
    // Enter, "" for Escape or the close box.
    static CString ShowEquipMngDlg(CString rootPath, int mode, CString chosenKey);
    // The same; with noGraphicsEdit the six commands that redraw graphics are off.
    static CString ShowEquipMngDlg(CString rootPath, bool noGraphicsEdit, int mode, CString chosenKey);
    // The full editor.
    static CString ShowEquipMngDlgEdit(CString rootPath, int mode, CString chosenKey);
    // The 3D chooser; the outputs change only when the user chose a thumbnail.
    static void GetLastSelDwgName(CString rootPath, CString& holderKey, CString& namePath, CString& nodeIndex,
                                  std::shared_ptr<CSldFileData>& slide3d);
    // Replaces the project gallery by the system gallery and merges the project's own
    // types and equipment back; false when the project's gallery could not be kept or
    // merged back (its kept copy "temp.Zpf" then stays in the project folder).
    static bool ImportSYSGallery();
};
