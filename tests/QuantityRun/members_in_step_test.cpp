// Each calculation run brings members out of step with their components to the sections
// the components name, though it looks at the members only after the drawing, the items
// or the catalogue changed: a member made out of step between two runs, by any of those,
// is still caught by the next run.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PvAttribStore/InterItem.h"
#include "PvProfiles/SteelSecType.h"
#include "acdb/open_object.h"
#include "cal_quantity_dlg.h"
#include "cal_run.h"
#include "quantity_project_fixture.h"

namespace {

constexpr const char* kBroughtSaid = "有1个构件的截面与其构件类型的截面不符";

class MembersInStepTest : public QuantityProjectTest {
public:
    // The members are looked at before any kind is calculated: one kind is enough.
    static void Calculate() {
        CCalQuantityDlg dialog;
        dialog.m_leafDirs.Add("钢结构\\梁\\主梁");
        CCalRun run;
        run.SetDialog(&dialog);
        run.Run();
    }

    CString SizeOfBeam() const {
        PvProfiledBar* bar = nullptr;
        EXPECT_EQ(acdbOpenObject(bar, beam_, AcDb::kForRead), Acad::eOk);
        if (bar == nullptr) return {};
        const CString size = SizeOf(*bar);
        bar->close();
        return size;
    }

    void SetBeamSize(const char* size) {
        PvProfiledBar* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, beam_, AcDb::kForWrite), Acad::eOk);
        EXPECT_EQ(bar->SetSectionIDByName("热轧H型钢（窄翼缘）", size), 1);
        bar->close();
    }

    static void SetComponentSize(const char* type, const char* size) {
        ASSERT_TRUE(CInterItem::SetAttVal(kBeam, "AM_SectType", type));
        ASSERT_TRUE(CInterItem::SetAttVal(kBeam, "AM_SectSize", size));
    }

    // A size of the template's beam type with the parameters of HN500*200.
    static void AddRolledSize(const char* name) {
        const PvSteelSec* like = nullptr;
        ASSERT_TRUE(PvSteelSecMgr::GetSectionIDFromName("热轧H型钢（窄翼缘）", "HN500*200", like));
        PvSteelSecType* type = nullptr;
        ASSERT_TRUE(PvSteelSecMgr::FindSecType(like->SectionID().TypeID(), type));
        PvSteelSec* size = nullptr;
        PvSteelSecType::NewSteelSec(size);
        size->SetSizeName(name);
        for (const auto& [parameter, value] : like->Params()) size->SetParamValue(parameter, value);
        ASSERT_TRUE(type->InsertSecSize(size));
    }

    AcDbObjectId beam_;
};

// One beam of GL-1 worked on between runs: each step is followed by a run, which must
// leave the beam at the size its component names, and say so when it brought it there.
TEST_F(MembersInStepTest, AMemberMadeOutOfStepBetweenTwoRunsIsBroughtByTheNext) {
    const struct {
        const char* step;
        std::function<void(MembersInStepTest&)> make;
        const char* size;
        bool brought;
    } steps[] = {
        {"a first run", [](MembersInStepTest&) {}, "HN300*150", false},
        {"a run with nothing changed", [](MembersInStepTest&) {}, "HN300*150", false},
        {"the component's size changed in the items",
         [](MembersInStepTest&) { SetComponentSize("热轧H型钢（窄翼缘）", "HN400*200"); }, "HN400*200", true},
        {"a run with nothing changed", [](MembersInStepTest&) {}, "HN400*200", false},
        {"the member's own section set", [](MembersInStepTest& test) { test.SetBeamSize("HN300*150"); }, "HN400*200",
         true},
        {"the component naming a size the catalogue lacks",
         [](MembersInStepTest&) { SetComponentSize("热轧H型钢（窄翼缘）", "HN500*201"); }, "HN400*200", false},
        {"that size added to the catalogue", [](MembersInStepTest&) { AddRolledSize("HN500*201"); }, "HN500*201", true},
    };
    beam_ = AddMember(kBeam, Object::kSteelMainBeam, {0, 0, 3000}, {6000, 0, 3000});
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.make(*this);
        AcCommandLineTranscript::instance().clear();
        Calculate();
        const std::string said = AcCommandLineTranscript::instance().take();
        EXPECT_EQ(SizeOfBeam(), step.size);
        EXPECT_EQ(said.find(kBroughtSaid) != std::string::npos, step.brought) << said;
    }
}

}  // namespace
