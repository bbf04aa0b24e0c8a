#include "run_refusals.h"

#include "drawing_refusals.h"
#include "members_in_step.h"

#include "MemberModel/SystemKinds.h"
#include "PvProjectStore/Project.h"
#include "PvRuleStore/PvRuleStore.h"

namespace quantityrun {

namespace {

constexpr const char* kNothingWritten = "，计算没有进行，结果文件保持原样!";

// The system files whose content decides the bills: without the component types no
// component is made, without the system attribute tree no coating area is booked. A
// run without one, or with one that no longer holds what the system folder was made
// with (a flipped bit in a class id still reads, and loses a whole kind), would write
// other bills over the good ones.
CString SystemFileRefusal() {
    const std::optional<SystemKindsFault> fault = FindSystemKindsFault();
    if (!fault) return CString();
    const CString wayOut = fault->WayOut();
    return "计算需要的" + fault->Text() + kNothingWritten + (wayOut.IsEmpty() ? CString() : " " + wayOut + "。");
}

}  // namespace

CString UnreadRulesMessage(const char* consequence) {
    return "计算规则文件" + CFaceSysRule::GetFileName() + "没有读入（" + CFaceSysRule::GetLastError() + "），" +
           consequence + "! 在计算项目设置（jsxm）里按“恢复默认”再按“确定”，可用系统的计算规则替换它。";
}

CString RefuseRunOrSaveDrawing() {
    // Without a project there are neither rules nor a drawing of its to name.
    if (CIProject::GetPrjPath().IsEmpty()) return OtherDrawingRefusal(kNothingWritten);
    if (const CString refusal = SystemFileRefusal(); !refusal.IsEmpty()) return refusal;
    // Without the project's rules every object would be calculated without its items.
    if (!CFaceSysRule::IsReadWhole()) return UnreadRulesMessage("计算无法继续");
    if (const CString refusal = OtherDrawingRefusal(kNothingWritten); !refusal.IsEmpty()) return refusal;
    BringMembersToTheirComponents();
    return SaveProjectDrawingOrRefuse(kNothingWritten);
}

}  // namespace quantityrun
