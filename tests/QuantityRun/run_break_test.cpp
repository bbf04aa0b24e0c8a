// A calculation run broken off by the user keeps the components of every object it had
// not reached yet.

#include <gtest/gtest.h>

#include "MemberModel/FaceUser.h"
#include "PvBaseTools/PVLayerFun.h"
#include "QuantityRun/CalLog.h"
#include "QuantityRun/NumberText.h"
#include "aced/user_break.h"
#include "cal_quantity_dlg.h"
#include "cal_run.h"
#include "quantity_project_fixture.h"

namespace {

class RunBreakTest : public QuantityProjectTest {
protected:
    // A column on its member layer, where the run finds the objects of its kind.
    CString AddColumn(double x) {
        auto bar = NewMember(kColumn, {x, 0, 0}, {x, 0, 3000});
        bar->SetKind(Object::kSteelColumn);
        bar->setLayer(CPVLayerFun::GetLayerByObjName(kColumn, "", true, 0));
        AcDbObjectId id;
        EXPECT_EQ(addToModelSpace(id, bar.release()), Acad::eOk);
        return HandleToText(id);
    }

    static void CalculateColumns() {
        CCalQuantityDlg dialog;
        dialog.m_leafDirs.Add("钢结构\\柱\\钢柱");
        CCalRun run;
        run.SetDialog(&dialog);
        run.Run();
    }

    static int CalculatedCount(const CStringArray& handles) {
        int count = 0;
        for (INT_PTR i = 0; i < handles.GetSize(); ++i) {
            CStringArray steel, bolt, items;
            count += CFaceUser::GetPicComponent(handles[i], &steel, &bolt, &items) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(RunBreakTest, ABreakAfterTwoOfFiveObjectsKeepsTheOtherThreesResults) {
    ResetCalLog();
    CStringArray handles;
    for (int i = 0; i < 5; ++i) handles.Add(AddColumn(i * 6000.0));
    CalculateColumns();
    ASSERT_EQ(CalculatedCount(handles), 5);
    // One poll before the objects, then one per object: the third object's poll breaks.
    aced::breakAfterPolls(3);
    CalculateColumns();
    EXPECT_EQ(CalculatedCount(handles), 5);
    ASSERT_TRUE(CFaceUser2::LoadFile(CComData::GetComParPrjDir(), true));
    EXPECT_EQ(CalculatedCount(handles), 5);
}

}  // namespace
