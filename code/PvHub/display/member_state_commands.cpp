// Options and member states: "xxsz" edits the display and snap options and redraws
// every steel entity with them; six commands set a state flag on picked entities.

#include <functional>

#include "PvEntities/SteelData.h"
#include "PvToolbox/EntSelect.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"
#include "display_commands.h"
#include "display_filters.h"
#include "option_dlg.h"

namespace pvhub {

namespace {

// One flag command as data: report is used as a printf format and must hold exactly one %d, for
// the count.
struct StateCommand {
    const char* prompt;
    std::function<void(PvSteelData&)> apply;
    const char* report;
};

// Pick after pick until Enter or Esc, each batch reported with its own count.
void SetMemberState(const StateCommand& command) {
    EntSelect select;
    select.SetTypeFilter(kSteelTypes);
    select.SetLayerFilter("");
    acutPrintf("%s", command.prompt);
    while (select.doIt()) {
        int count = 0;
        const AcDbObjectIdArray& ids = select.ids();
        for (int i = 0; i < ids.length(); ++i) {
            PvSteelData* steel = nullptr;
            // A member that does not open as steel for write is skipped and left out of the count.
            if (acdbOpenObject(steel, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
            // The flag is set without looking at its old value, so a member that already had it is
            // counted too.
            command.apply(*steel);
            steel->close();
            ++count;
        }
        acutPrintf(command.report, count);
    }
}

}  // namespace

void DisplayOptions() {
    COptionDlg dialog;
    // IDOK comes back only after COptionDlg::OnOK has stored the options, so the members below are
    // redrawn with the new values; a cancel leaves them untouched.
    if (dialog.DoModal() != IDOK) return;
    AcDbObjectIdArray ids;
    PVToolKit::SelectEntity(ids, "", kSteelTypes);
    for (int i = 0; i < ids.length(); ++i) {
        PvSteelData* steel = nullptr;
        if (acdbOpenObject(steel, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        // Despite its name the call has to stay: this open for write, call and close is all that
        // the loop does to get a member redrawn.
        steel->DoNothing();
        steel->close();
    }
}

void LockMembers() {
    SetMemberState({"\n选择需要锁定的构件：\n", [](PvSteelData& s) { s.SetIsLocked(true); }, "\n%d个构件被锁定\n"});
}
// Uses the same setter as LockMembers with the opposite value, as the two pairs below do with
// theirs.
void UnlockMembers() {
    SetMemberState({"\n选择需要解锁的构件：\n", [](PvSteelData& s) { s.SetIsLocked(false); }, "\n%d个构件被解锁\n"});
}
void MakeTransparent() {
    SetMemberState({"\n选择需要设置透明显示的构件：\n", [](PvSteelData& s) { s.SetIsTransparent(true); },
                    "\n%d个构件被设置透明显示\n"});
}
void MakeOpaque() {
    SetMemberState({"\n选择需要设置实心显示的构件：\n", [](PvSteelData& s) { s.SetIsTransparent(false); },
                    "\n%d个构件被设置为实心显示\n"});
}
void ShowAsFrame() {
    SetMemberState({"\n选择需要设置线框显示的构件：\n", [](PvSteelData& s) { s.SetIsFrame(true); },
                    "\n%d个构件被设置为线框显示\n"});
}
void ShowAsBody() {
    SetMemberState({"\n选择需要设置实体显示的构件：\n", [](PvSteelData& s) { s.SetIsFrame(false); },
                    "\n%d个构件被设置为实体显示\n"});
}

}  // namespace pvhub
