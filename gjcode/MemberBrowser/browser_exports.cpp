// The module's four exports: the host shows the window on a project, destroys it when
// the host unloads, and reads or sets the modified flag.

#include <optional>

#include "MemberModel/FaceUser.h"
#include "MemberModel/SystemKinds.h"
#include "PvProjectStore/ResultFileMessages.h"
#include "browser_state.h"
#include "main_frame.h"
#include "mfc/app.h"
#include "win32/paths.h"

namespace memberbrowser {
namespace {

bool CreateFrameWith(MemberBrowserCallback callback) {
    State().callback = callback;
    ModuleGuard guard;
    auto* frame = new CMainFrame;
    State().frame = frame;
    if (!frame->CreateFrame()) {
        delete frame;
        State().frame = nullptr;
        return false;
    }
    frame->ShowWindow(SW_HIDE);
    frame->UpdateWindow();
    return true;
}

// The project's folder: the text before the last separator; empty when there is none
// or nothing stands before it (no project open).
CString ProjectFolder(const CString& projectFile) {
    const std::size_t slash = pv::path::LastSeparator(projectFile.view());
    return slash == std::string::npos ? CString() : projectFile.Left(static_cast<int>(slash));
}

// The window shows and files components by kind: it does not open over kinds that
// cannot be taken from the system folder (a damaged file would show a kind twice, or
// none of it, and a save would keep that in the project's result file). Says why.
bool SystemKindsTaken() {
    const std::optional<SystemKindsFault> fault = FindSystemKindsFault();
    if (!fault) return true;
    AfxMessageBox(fault->Text() + "，构件管理器不能打开！" + fault->WayOut());
    return false;
}

// Loads another project's model; false (said) when it cannot be loaded.
bool LoadProjectModel(const CString& projectFile) {
    if (!CFaceUser2::LoadFile(ProjectFolder(projectFile), true)) {
        AfxMessageBox(ResultFileNotLoaded(ProjectFolder(projectFile), "构件管理器不能打开"));
        // The model no longer holds the project that was on show: the next call must
        // load whatever it is asked for, even the project shown before.
        State().projectFile.Empty();
        if (State().frame != nullptr) State().frame->ForgetProject();
        return false;
    }
    State().modifiedFlag = 1;
    return true;
}

}  // namespace
}  // namespace memberbrowser

using namespace memberbrowser;

extern "C" __attribute__((visibility("default"))) int ShowMemberBrowser(const CString& projectFile,
                                                                        MemberBrowserCallback callback) {
    if (callback == nullptr) return 0;
    // Without a project there is no model to show, whatever was shown before.
    if (ProjectFolder(projectFile).IsEmpty()) return 0;
    ModuleGuard guard;
    if (!SystemKindsTaken()) return 0;
    if (State().projectFile != projectFile) {
        if (!LoadProjectModel(projectFile)) return 0;
    } else {
        CFaceUser::UpdateFloorAry();
    }
    if (State().frame == nullptr && !CreateFrameWith(callback)) return 0;
    if (State().frame == nullptr || !State().frame->ShowFor(projectFile)) return 0;
    return 1;
}

extern "C" __attribute__((visibility("default"))) int DestoryMemberBrowser() {
    if (CMainFrame* frame = State().frame) {
        frame->ShowWindow(SW_HIDE);
        delete frame;
    }
    State().frame = nullptr;
    return 0;
}

extern "C" __attribute__((visibility("default"))) int GetModifiedFlag() { return State().modifiedFlag; }

extern "C" __attribute__((visibility("default"))) bool SetModifiedFlag(int flag) { return MarkModified(flag) != 0; }
