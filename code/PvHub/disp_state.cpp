// The attribute bar's choice: the current system code and attribute name, and the
// state checks that outside modules make before they place anything.

#include "PvAttribStore/InterItem.h"
#include "PvHub/AttributeBar.h"
#include "PvHub/DispGlobaFun.h"
#include "PvProjectStore/Project.h"
#include "PvToolbox/LayerView.h"
#include "disp_messages.h"
#include "win32/message_box.h"
#include "win32/window.h"

namespace pvhub {

namespace {

AttributeBar* gBar = nullptr;

// 0x12030: exclamation icon, task-modal, set-foreground.
constexpr UINT kHubMessageStyle = MB_ICONEXCLAMATION | MB_TASKMODAL | MB_SETFOREGROUND;

// With no bar registered this does nothing, so callers need no null test of their own.
void FreeSmallKinds() {
    if (gBar != nullptr) gBar->SetEnableSmalls(CStringArray());
}

}  // namespace

void SetAttributeBar(AttributeBar* bar) { gBar = bar; }
AttributeBar* GetAttributeBar() { return gBar; }

void ShowHubMessage(const char* text) {
    const CString shown = CString(text) + "!";
    MessageBox(GetActiveWindow(), shown, "Parvexsoft", kHubMessageStyle);
}

}  // namespace pvhub

// A missing bar and an empty code are treated alike, and both give an empty string, which callers
// test as failure. On success the project's specification is put in front of the code: "S" and "C"
// give "S\C".
CString CDispGlobaFun::GetCurSysCode(const bool show, const bool reset) {
    pvhub::AttributeBar* bar = pvhub::GetAttributeBar();
    const CString code = bar != nullptr ? bar->CurSysCode() : CString();
    if (!code.IsEmpty()) return CIProject::GetCurSpec() + "\\" + code;
    if (show) pvhub::ShowHubMessage("必须先选择系统编号");
    if (reset) pvhub::FreeSmallKinds();
    return {};
}

CString CDispGlobaFun::GetCurAttName(const bool show, const bool reset) {
    pvhub::AttributeBar* bar = pvhub::GetAttributeBar();
    const CString name = bar != nullptr ? bar->BarGetCurAttname() : CString();
    // A name in the bar is not enough: it must also have an index path in the item store, or it
    // counts as no choice.
    if (!name.IsEmpty() && !CInterItem::GetIndexPath(name).IsEmpty()) return name;
    if (show) pvhub::ShowHubMessage("没有定义构件");
    if (reset) pvhub::FreeSmallKinds();
    return {};
}

bool CDispGlobaFun::IsStateValid() {
    // The system code is tested first and ends the check when it is absent, so the user gets at
    // most one message box.
    if (GetCurSysCode(true, true).IsEmpty()) return false;
    return !GetCurAttName(true, true).IsEmpty();
}

bool CDispGlobaFun::CommandCheck(const CString&, const CString& bigType, const CString& smallTypes) {
    CStringArray kinds;
    CGlobl_Fun::StrToStrAry(smallTypes, ",", kinds);
    if (pvhub::AttributeBar* bar = pvhub::GetAttributeBar()) bar->BarSetCurObj(bigType, &kinds);
    // The result is held in a local because the small kinds set for this check must be freed on
    // success as well as on failure.
    const bool valid = IsStateValid();
    pvhub::FreeSmallKinds();
    return valid;
}
