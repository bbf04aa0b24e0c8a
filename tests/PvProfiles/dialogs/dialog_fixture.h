#pragma once
// The catalogue's dialogs over a small catalogue and an attribute store in which
// the beam "钢结构\梁\主梁\GL-1" uses the user size " H300*200*8*12". Modal dialogs
// take queued answers; message boxes are recorded and answered from a queue.

#include <gtest/gtest.h>

#include "../catalogue_fixture.h"
#include "PvAttribStore/InterItem.h"
#include "PvProfiles/SectionDialogs.h"
#include "mfc/dialog_driver.h"
#include "store_fixture.h"

class SectionDialogTest : public pv::test::StoreTest {
protected:
    static constexpr const char* kBeam = "钢结构\\梁\\主梁\\GL-1";

    void SetUp() override {
        StoreTest::SetUp();
        CComData::SetComParPrjDir(project_.path().c_str());
        CComData::SetComParSysDir(system_.path().c_str());
        PvSteelSecMgr::Load();
        const int group = CatalogueTest::AddNode("H型钢");
        welded_ = CatalogueTest::AddType(group, kSecWeldedH, "普通焊接H型钢", "H");
        for (const char* key : {"H", "B", "Tw", "Tf"}) welded_->InsertParam(key, key, true);
        welded_->SetSecTypePicName("HW");
        welded_->SetAllowAddSecSize(true);
        CatalogueTest::AddSize(*welded_, " H300*200*8*12", {{"H", 300}, {"B", 200}, {"Tw", 8}, {"Tf", 12}});
        CatalogueTest::AddSize(*welded_, " H250*125*6*9", {{"H", 250}, {"B", 125}, {"Tw", 6}, {"Tf", 9}});
        angle_ = CatalogueTest::AddType(-1, kSecEqualAngle, "热轧等边角钢", "L");
        for (const char* key : {"B", "T"}) angle_->InsertParam(key, key, true);
        CatalogueTest::AddSize(*angle_, "L50*5", {{"B", 50}, {"T", 5}});
        ASSERT_TRUE(PvSteelSecMgr::Save());
        ASSERT_TRUE(CInterItem::SetAttVal(kBeam, "AM_SectSize", " H300*200*8*12"));
    }

    void TearDown() override {
        // A close message destroys the library dialog; the next test makes a new one.
        if (auto library = pv::ui::DialogDriver::Find(200)) library->Close();
        PvSteelSecMgr::Clear(nullptr);
    }

    // The open library dialog.
    static pv::ui::DialogDriver Library() {
        auto found = pv::ui::DialogDriver::Find(200);
        EXPECT_TRUE(found.has_value());
        return *found;
    }

    std::string File() const { return project_.File("SectionFile.sf"); }

    pv::test::TempDir project_;
    pv::test::TempDir system_;
    PvSteelSecType* welded_ = nullptr;
    PvSteelSecType* angle_ = nullptr;
    pv::ui::QueuedDialogBackend dialogs_;
    pv::ui::ScopedDialogBackend dialogScope_{dialogs_};
};
