// Members along drawn lines: a member of the kind chosen in the attribute bar (beam,
// column, brace or rod) on each selected line; the lines stay.

#include <memory>

#include "PvAttribDefCmd/IFaceBarCtrl.h"
#include "PvAttribStore/InterItem.h"
#include "PvBaseTools/ModuleResources.h"
#include "PvEntities/ObjectPos.h"
#include "PvHub/DispGlobaFun.h"
#include "PvHub/InsertPtDlg.h"
#include "PvToolbox/EntSelect.h"
#include "PvToolbox/LayerView.h"
#include "acdbgeom/curve.h"
#include "beam_making.h"
#include "mfc/control_bar.h"
#include "mfc/window_system.h"
#include "placement/member_creation.h"
#include "placement/member_refusals.h"
#include "placement_commands.h"

namespace pvhub {

namespace {

// The attribute bar offers the kinds a line can become while the command runs, and
// all kinds again after it.
class LineMemberKinds {
public:
    LineMemberKinds() {
        IFaceBarCtrl::BarSetCurObj("梁", nullptr);
        IFaceBarCtrl::SetEnableSmalls(CStringArray());
        CStringArray larges;
        CGlobl_Fun::StrToStrAry("梁,柱,支撑,杆件", ",", larges);
        IFaceBarCtrl::SetEnableLarges(larges);
    }
    ~LineMemberKinds() {
        IFaceBarCtrl::SetEnableSmalls(CStringArray());
        IFaceBarCtrl::SetEnableLarges(CStringArray());
    }
    LineMemberKinds(const LineMemberKinds&) = delete;
    LineMemberKinds& operator=(const LineMemberKinds&) = delete;
};

AcDbObjectIdArray MakeMembersAlong(const AcDbObjectIdArray& lineIds, const CString& attName, CInsertPtDlg& bar) {
    const int kind = CInterItem::GetKindFromAttName(attName);
    return MakeMembersAlongCopies(lineIds, [&](const AcDbCurve& line) {
        return CreateMember(attName, kind, std::make_unique<ObjXBLIPos>(), bar, MemberPath{&line});
    });
}

}  // namespace

void MembersFromLines() {
    CModuleResourceScope resources(reinterpret_cast<const void*>(&MembersFromLines));
    // No default point: the members of a first run sit on the section centre once attached.
    auto bar = std::make_unique<CInsertPtDlg>(CString("xbgj"), pv::ui::HostMainWindow());
    bar->CreateNearFrame();
    LineMemberKinds kinds;
    RefusalTally refusals;
    EntSelect selector;
    selector.SetTypeFilter("LINE");
    while (selector.doIt()) {
        const CString attName = CDispGlobaFun::GetCurAttName(true, true);
        if (attName.IsEmpty()) break;
        const AcDbObjectIdArray members = MakeMembersAlong(selector.ids(), attName, *bar);
        refusals.Tell();
        if (members.isEmpty()) continue;  // the bar keeps the members before
        bar->AttachBars(members);
        bar->ShowBar(true);
    }
}

}  // namespace pvhub
