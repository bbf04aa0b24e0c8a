/*
 * Runs a calculator on one picked object and shows its result in a docked bar, made when there is
 * none and refilled otherwise. CheckMember gets the calculator first and touches the bar only once
 * it has one, so a failed pick leaves the last result on show. Bar and calculator are kept in one
 * static state because the grid holds a bare pointer into the calculator's result set, which must
 * stay alive as long as the grid may read it.
 */
#include "visual_check.h"

#include <memory>

#include "PvBaseTools/ModuleResources.h"
#include "PvEntities/SteelData.h"
#include "QuantityRun/CalculatorFactory.h"
#include "acdb/open_object.h"
#include "aced/main_frame.h"
#include "aced/selection.h"
#include "acrx/acut.h"
#include "acrx/result_codes.h"
#include "result_bar.h"

namespace quantityrun {

namespace {

constexpr const char* kBarTitle = "构件可视化校验";
constexpr const char* kBarToolId = "{E42E2F8C-F7F0-4F68-9A99-3DC017A00C3A}";

struct CheckState {
    std::unique_ptr<CResultDlg> bar;
    // Owns the result set the bar's grid shows; goes with the bar.
    std::unique_ptr<CCalculator> lastCalculator;
};

CheckState& State() {
    static CheckState state;
    return state;
}

// "a\b" -> {"a", "b"}; a text without a backslash after its first character is all tail.
std::pair<CString, CString> SplitAtLastBackslash(const CString& text) {
    const int at = text.ReverseFind('\\');
    if (at > 0) return {text.Left(at), text.Mid(at + 1)};
    return {CString(), text};
}

void Fill(CResultDlg& bar, std::unique_ptr<CCalculator> calculator) {
    const CheckCaption caption = CaptionOf(calculator->GetAttName(), calculator->GetPosition());
    bar.SetInfoText(caption.info);
    CResultGrid& grid = *bar.Grid();
    grid.m_strKindName = caption.kindName;
    // The grid is turned to the new result set before the next line destroys the previous
    // calculator. Moving the unique_ptr leaves the calculator where it is, so the address stays
    // good.
    grid.m_pResultSet = &calculator->Result();
    State().lastCalculator = std::move(calculator);
    grid.ShowPage(CResultDlg::kPages[0]);
}

// The first check makes the bar and docks it at the bottom.
void CreateBar(CMDIFrameWnd* frame, std::unique_ptr<CCalculator> calculator) {
    auto bar = std::make_unique<CResultDlg>();
    // On failure the new bar and the calculator are both destroyed on return and the state is
    // untouched, so the next check tries to create the bar again.
    if (!bar->Create(frame, kBarTitle)) {
        acutPrintf("\n无法创建构件可视化校验窗口\n");
        return;
    }
    CLSID tool;
    pv::adui::ParseGuid(kBarToolId, tool);
    bar->SetToolID(&tool);
    bar->EnableDocking(CBRS_ALIGN_BOTTOM);
    Fill(*bar, std::move(calculator));
    frame->DockControlBar(bar.get(), AFX_IDW_DOCKBAR_BOTTOM);
    frame->ShowControlBar(bar.get(), TRUE, FALSE);
    State().bar = std::move(bar);
}

void RefillBar(CMDIFrameWnd* frame, CResultDlg& bar, std::unique_ptr<CCalculator> calculator) {
    if (!bar.IsWindowVisible()) {
        frame->ShowControlBar(&bar, TRUE, FALSE);
        WriteResultBarShown(true);
    }
    Fill(bar, std::move(calculator));
    CResultTab& tab = *bar.Tab();
    // Fill has just shown the first page, so the tab is set to index 0 to match, whichever page
    // was chosen before.
    tab.SetCurSel(0);
    tab.ShowWindow(SW_HIDE);
    tab.ShowWindow(SW_SHOW);
    bar.SetFocus();
    bar.Grid()->AutoSize();
}

// The calculator of the picked object, run in check mode; null after telling the user
// why there is none.
std::unique_ptr<CCalculator> CheckedCalculator(const ads_name picked) {
    AcDbObjectId id;
    acdbGetObjectId(id, picked);
    PvSteelData* steel = nullptr;
    if (acdbOpenObject(steel, id, AcDb::kForRead) != Acad::eOk) {
        acutPrintf("请选择构件\n");
        return nullptr;
    }
    const int kind = static_cast<int>(steel->GetKind());
    // Only the kind is needed from the open object; it is closed before the calculator, which gets
    // the id instead, is made and run.
    steel->close();
    std::unique_ptr<CCalculator> calculator = CreateCalculator(kind, id, CCalculator::kModeCheck);
    if (!calculator) {
        acutPrintf("不是可计算构件\n");
        return nullptr;
    }
    // The array is empty, with room to grow by 8: the object to check is already known to the
    // calculator from its id.
    AcDbObjectIdArray ids(0, 8);
    calculator->Calculate(ids);
    return calculator;
}

}  // namespace

CheckCaption CaptionOf(const CString& attName, const CString& position) {
    // The path is split twice: "钢结构\柱\GZ1" gives "钢结构\柱" and "GZ1", then the last part of the
    // former, "柱". From "柱\GZ1" the whole "柱" is the kind name, and from "GZ1" alone the kind name
    // is empty.
    const auto [kindPath, shortName] = SplitAtLastBackslash(attName);
    CheckCaption caption;
    caption.info = "构件信息:" + shortName;
    if (!position.IsEmpty()) caption.info += "_" + position;
    const int at = kindPath.ReverseFind('\\');
    caption.kindName = at > 0 ? kindPath.Mid(at + 1) : kindPath;
    return caption;
}

CResultDlg* ResultBar() { return State().bar.get(); }

void CheckMember() {
    const CModuleResourceScope resources(reinterpret_cast<const void*>(&CheckMember));
    ads_name picked;
    ads_point point;
    if (acedEntSel("\n选择构件:\n", picked, point) != RTNORM) return;
    std::unique_ptr<CCalculator> calculator = CheckedCalculator(picked);
    if (!calculator) return;

    CMDIFrameWnd* frame = acedGetAcadFrame();
    if (CResultDlg* bar = ResultBar()) {
        RefillBar(frame, *bar, std::move(calculator));
    } else {
        CreateBar(frame, std::move(calculator));
    }
    // Refilling moves the focus to the bar; this gives it back to the main frame.
    frame->SetFocus();
}

void CloseResultBar() {
    CheckState& state = State();
    // The bar goes first, since its grid points into the calculator's result set.
    state.bar.reset();
    state.lastCalculator.reset();
}

}  // namespace quantityrun
