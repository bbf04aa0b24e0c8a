#include "run_refusals.h"

#include "drawing_refusals.h"

#include "MemberModel/FaceUser.h"
#include "PartTypeReg/CompTypeMng.h"
#include "PvEntities/SteelDataMgr.h"
#include "PvProjectStore/FileDigests.h"
#include "PvProjectStore/Project.h"
#include "PvRuleStore/PvRuleStore.h"
#include "PvSysStore/SysAtt.h"
#include "PvToolbox/PVToolKit.h"
#include "ShareFacts/ComData.h"
#include "acrx/acut.h"
#include "win32/files.h"
#include "win32/paths.h"

namespace quantityrun {

namespace {

constexpr const char* kNothingWritten = "，计算没有进行，结果文件保持原样!";

// The system files whose content decides the bills: without the component types no
// component is made, without the system attribute tree no coating area is booked. A
// run without one, or with one that no longer holds what the system folder was made
// with (a flipped bit in a class id still reads, and loses a whole kind), would write
// other bills over the good ones.
CString SystemFileRefusal() {
    const CString folder = CComData::GetComParSysDir();
    const auto pathOf = [&folder](const char* name) { return CString(pv::path::Join(folder.view(), name)); };
    CFaceUser2::InitComponentTypeXml();
    for (const char* name : {"ComponentType.xml", "PvSteelSysAtt.xml"}) {
        if (CheckSystemFileDigest(folder, name) == FileDigestCheck::kDiffers)
            return "计算需要的系统文件" + pathOf(name) + "已损坏（" + SystemDigestMismatch() + "）" + kNothingWritten +
                   " " + SystemDigestWayOut(folder) + "。";
    }
    const auto problem = [&pathOf](const char* name) {
        const CString path = pathOf(name);
        return "计算需要的系统文件" + path +
               (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES ? "不存在" : "不能读入") + kNothingWritten;
    };
    if (ICompTypeMngFactory::getPtrComTypeManger() == nullptr) return problem("ComponentType.xml");
    if (!CISysAtt::IsRead()) return problem("PvSteelSysAtt.xml");
    return CString();
}

// Members whose section is not the one their component names (a drawing saved before a
// component's change reached its members, a component changed outside the member panel)
// would be billed under one size and weighed as another: they take their component's
// section, their nodes placed again, before the drawing is saved and calculated. A
// member along an arc or a polyline that the component's section cannot be swept along
// keeps its own: it is named here, and the log names it again with its rows.
void BringMembersToTheirComponents() {
    AcDbObjectIdArray bars;
    PVToolKit::SelectEntity(bars, "", "PVPROFILEDBAR");
    AcDbObjectIdArray notSwept;
    const AcDbObjectIdArray outOfStep = PvSteelRefreshObj::BarsOutOfStep(bars, &notSwept);
    if (!outOfStep.isEmpty()) {
        CStringArray unused;
        PvSteelRefreshObj::refreshObjs(outOfStep, unused);
        acutPrintf("\n有%d个构件的截面与其构件类型的截面不符，已改为构件类型的截面，节点随之重新布置\n",
                   outOfStep.length());
    }
    if (!notSwept.isEmpty()) {
        acutPrintf(
            "\n有%d个构件的截面与其构件类型的截面不符，但构件类型的截面不能沿构件的弧线生成实体（变截面构件，或"
            "弧线半径小于截面），按构件实有的截面计：%s\n",
            notSwept.length(), PvSteelRefreshObj::MembersInMessages(notSwept).GetString());
    }
}

}  // namespace

CString UnreadRulesMessage(const char* consequence) {
    return "计算规则文件" + CFaceSysRule::GetFileName() + "没有读入（" + CFaceSysRule::GetLastError() + "），" +
           consequence + "! 在计算项目设置（jsxm）里按“恢复默认”再按“确定”，可用系统的计算规则替换它。";
}

CString RefuseRunOrSaveDrawing() {
    if (const CString refusal = SystemFileRefusal(); !refusal.IsEmpty()) return refusal;
    // Without the project's rules every object would be calculated without its items.
    if (!CFaceSysRule::IsReadWhole()) return UnreadRulesMessage("计算无法继续");
    if (const CString refusal = OtherDrawingRefusal(kNothingWritten); !refusal.IsEmpty()) return refusal;
    BringMembersToTheirComponents();
    return SaveProjectDrawingOrRefuse(kNothingWritten);
}

}  // namespace quantityrun
