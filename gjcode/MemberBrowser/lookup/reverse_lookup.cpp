/*
 * Sends the drawing entities of the selected graphic component to the host's search.
 * RunReverseLookup gathers the handles, ReverseLookupList turns them into the text list, and
 * SendReverseLookup writes the file, closes the window through the callback and posts the command.
 */
#include "reverse_lookup.h"

#include "MemberModel/FaceUser.h"
#include "PvBaseTools/CommandLine.h"
#include "ShareFacts/ComData.h"
#include "frame_command_hooks.h"
#include "main_frame.h"
#include "mfc/app.h"
#include "ScratchStore/SearchData.h"
#include "tree_nodes.h"
#include "win32/paths.h"

namespace memberbrowser::lookup {

bool ReverseLookupList(const CMyTreeCtrl& tree, HTREEITEM item, const CStringArray& handles, CStringArray& out) {
    out.RemoveAll();
    if (item == nullptr || tree.KindOf(item) != CTreeNode::CPICCOM) return false;
    const HTREEITEM bigKind = tree.BigKindOf(item);
    const HTREEITEM smallKind = tree.SmallKindOf(item);
    // A missing parent kind adds an empty text, but the backslash stays, so the third string keeps
    // its two-part form.
    const CString kinds = (bigKind ? tree.GetItemText(bigKind) : CString()) + "\\" +
                          (smallKind ? tree.GetItemText(smallKind) : CString());
    // Two handles give six strings, the name and kinds being repeated for each. No handles give an
    // empty list and still true.
    for (const CString& handle : handles) {
        out.Add(handle);
        out.Add(tree.GetItemText(item));
        out.Add(kinds);
    }
    return true;
}

bool SendReverseLookup(const CString& projectFolder, const CStringArray& list, CString& error,
                       const std::function<void()>& beforeSending) {
    const CString path = projectFolder + "\\TempFile.xml";
    // The search reads what the last lookup left: an unwritten file must not start it.
    if (!CAdd_SearchData::Add_Data(path, "1", list, CStringArray())) {
        error.Format("无法写入查找交换文件 %s，未启动反查。", path.GetString());
        return false;
    }
    // Runs after the file is written, so a failed write leaves the window open, and before the
    // command is posted.
    if (beforeSending) beforeSending();
    PostCommandLine("_rptsearch");
    PostCommandLine("\n");
    return true;
}

void RunReverseLookup() {
    const CFaceUI ui;
    CMyTreeCtrl* tree = ui.Tree();
    if (tree == nullptr) return;
    const HTREEITEM item = tree->GetSelectedItem();
    if (item == nullptr || tree->KindOf(item) != CTreeNode::CPICCOM) return;
    CStringArray handles;
    CFaceUser::GetPicHandle(tree->IdOf(item), handles);
    CStringArray list;
    ReverseLookupList(*tree, item, handles, list);
    CString error;
    const auto handBack = [&ui] {
        // SendMessage returns after the frame has handled the close, so the window is hidden
        // before the command is posted. Capturing ui by reference holds because the callback runs
        // within this call.
        if (CMainFrame* frame = ui.Frame()) frame->SendMessage(WM_CLOSE);
    };
    if (!SendReverseLookup(CComData::GetComParPrjDir(), list, error, handBack)) AfxMessageBox(error);
}

namespace {
const bool reverseLookupRegistered =
    RegisterFrameCommand(206, &RunReverseLookup) && RegisterFrameCommand(7517, &RunReverseLookup);
}  // namespace

}  // namespace memberbrowser::lookup
