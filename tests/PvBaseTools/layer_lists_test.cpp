// Side-line layers, layer lists, foreign layers, side-line erasing and recolouring.
#include <gtest/gtest.h>

#include "PvBaseTools/PVLayerFun.h"
#include "PvProjectStore/Project.h"
#include "PvProjectStore/SysCode.h"
#include "PvSysStore/SysAtt.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "acdbgeom/text.h"
#include "tools_fixture.h"

namespace {

using LayerLists = ToolsTest;

// Repeats a list that may itself hold commas: "A,B" twice gives "A,B,A,B", and a count of 0 gives
// an empty text.
CString Repeated(const CString& names, int count) {
    CString list;
    for (int i = 0; i < count; ++i) list += (i == 0 ? "" : ",") + names;
    return list;
}

TEST_F(LayerLists, SideLayers) {
    EXPECT_EQ(CPVLayerFun::GetSideLayerByObjName("钢结构\\柱\\钢柱\\GZ1", "", true, 0), "PV_钢柱边线");
    EXPECT_TRUE(hasLayer("PV_钢柱边线"));
    // Without an object name the plain suffix 边线 serves as the layer name.
    EXPECT_EQ(CPVLayerFun::GetSideLayerByObjName("", "", false, 0), "边线");
    // A path that holds only the speciality names no detail, so there is no layer to derive.
    EXPECT_EQ(CPVLayerFun::GetSideLayerByDetail("钢结构", "", true, 0), "");
    EXPECT_EQ(CPVLayerFun::GetSideLayerByDetail("钢结构\\梁\\主梁", "", false, 0), "PV_主梁边线");
}

TEST_F(LayerLists, OneLayerPerSystemCodeOfTheSpeciality) {
    SysCodeInfoArray codes;
    CISysCode::GetAllCodeInfos("钢结构", codes);
    // Only codes with a name add to the list. If there are codes but none has a name, the expected
    // list is empty, whereas no codes at all gives the single layer.
    int named = 0;
    for (int i = 0; i < codes.GetSize(); ++i) named += codes[i]->m_strName.IsEmpty() ? 0 : 1;
    int mainPipe = 0;
    CISysDetail::GetMainPipe("钢结构\\柱\\钢柱", mainPipe);
    // A detail with a main pipe has two layers per code, the plain one and the one ending in
    // _MAIN. The value is read from the system data so that the test follows it.
    const CString perCode = mainPipe == 1 ? "PV_钢柱,PV_钢柱_MAIN" : "PV_钢柱";
    const CString expected = codes.GetSize() == 0 ? CString("PV_钢柱") : Repeated(perCode, named);
    EXPECT_EQ(CPVLayerFun::GetAllLayerByDetail("钢结构\\柱\\钢柱", true), expected);
    EXPECT_EQ(CPVLayerFun::GetAllLayerByAttName("钢结构\\柱\\钢柱\\GZ1", false), expected);
    EXPECT_TRUE(hasLayer("PV_钢柱"));
    // Every name needs the suffix, not just the last: "A,B" first becomes "A,B边线", and replacing
    // the commas then gives "A边线,B边线".
    CString side = expected + "边线";
    side.Replace(",", "边线,");
    EXPECT_EQ(CPVLayerFun::GetAllSideLayerByDetail("钢结构\\柱\\钢柱", false), side);
    // With false as the second argument the side names are only listed; no layer is created in the
    // drawing.
    EXPECT_FALSE(hasLayer("PV_钢柱边线"));
    EXPECT_EQ(CPVLayerFun::GetAllSideLayerByDetail("钢结构", false), "");
    EXPECT_EQ(CPVLayerFun::GetAllLayerByDetail("\\柱\\钢柱", false), "");
}

TEST_F(LayerLists, ForeignLayersAreThoseNotOfTheSystem) {
    for (const char* name : {"defpoints", "PV_钢柱", "SYS_LAYER_A", "TEXT", "pv_x"}) addLayer(name, 7);
    AcDbObjectIdArray all, foreign;
    ASSERT_TRUE(CPVLayerFun::GetAllLayers(all, db_.get()));
    ASSERT_TRUE(CPVLayerFun::GetUnKnowLayers(foreign, db_.get()));
    std::vector<std::string> names;
    for (int i = 0; i < foreign.length(); ++i) {
        AcDbLayerTableRecord* record = nullptr;
        ASSERT_EQ(acdbOpenObject(record, foreign[i], AcDb::kForRead), Acad::eOk);
        names.push_back(record->name());
        record->close();
    }
    // Layer 0 exists in a new drawing, which with the five added makes six. The lower-case pv_x is
    // left out as a system layer, so the prefix is matched without regard to case.
    EXPECT_EQ(names, (std::vector<std::string>{"0", "TEXT"}));
    EXPECT_EQ(all.length(), 6);
    // Without a database the call fails and also empties the array, which still held two ids.
    EXPECT_FALSE(CPVLayerFun::GetUnKnowLayers(foreign, nullptr));
    EXPECT_EQ(foreign.length(), 0);
}

TEST_F(LayerLists, SideLinesAndTextsAreErased) {
    addLayer("PV_钢柱边线", 7);
    addLayer("PV_钢柱", 7);
    auto* side = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    side->setLayer("PV_钢柱边线");
    auto* member = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    member->setLayer("PV_钢柱");
    auto* text = new AcDbText(AcGePoint3d(0, 0, 0), "GZ1", AcDbObjectId::kNull, 100, 0);
    text->setLayer("PV_钢柱");
    const AcDbObjectId ids[] = {append(side), append(member), append(text)};
    for (const AcDbObjectId& id : ids) CPVLayerFun::EraseSideAndText(id);
    // The side line goes because of its layer, the text because of its type although it lies on
    // the member's own layer, and the member itself stays.
    const bool erased[] = {true, false, true};
    for (int i = 0; i < 3; ++i) {
        AcDbEntity* entity = nullptr;
        // The last argument allows erased objects to be opened; without it the two erased ones
        // could not be checked.
        ASSERT_EQ(acdbOpenObject(entity, ids[i], AcDb::kForRead, true), Acad::eOk);
        EXPECT_EQ(entity->isErased(), erased[i]) << i;
        entity->close();
    }
}

TEST_F(LayerLists, DetailRecolouringTouchesOnlyThreePartLayersOfThatDetail) {
    // The layer names and the path below only fit a system tree that has 钢柱 under 柱.
    if (CPVLayerFun::FindHoldingSubNode("钢结构", "钢柱") != "柱") GTEST_SKIP() << "no 钢柱 in the system tree";
    addLayer("PV_钢结构_A1_钢柱", 7);
    addLayer("PV_钢结构_A1_钢柱边线", 7);
    addLayer("PV_钢柱", 7);
    const bool bySysCode = CIProject::GetColorShowType() == 1;
    // When colours are shown by system code, a colour per detail does not apply: the call returns
    // false and the layers keep 7.
    EXPECT_EQ(CPVLayerFun::UpdateDetailColor("钢结构\\柱\\钢柱", 4, 0), !bySysCode);
    const int expected = bySysCode ? 7 : 4;
    EXPECT_EQ(layerColor("PV_钢结构_A1_钢柱"), expected);
    EXPECT_EQ(layerColor("PV_钢结构_A1_钢柱边线"), expected);
    // This name has no speciality and system code parts, so it keeps its colour even though it
    // ends in the same detail.
    EXPECT_EQ(layerColor("PV_钢柱"), 7);
    EXPECT_FALSE(CPVLayerFun::UpdateDetailColor("", 4, 0));
    EXPECT_FALSE(CPVLayerFun::UpdateSysColor("钢结构\\无此系统", 4));
    EXPECT_FALSE(CPVLayerFun::UpdateDbLayer(nullptr));
}

}  // namespace

namespace {

// Colours by system code (display mode 1) for three-part layers.
TEST_F(LayerLists, SystemCodeColoursInDisplayModeOne) {
    if (CPVLayerFun::FindHoldingSubNode("钢结构", "钢柱") != "柱") GTEST_SKIP() << "no 钢柱 in the system tree";
    // The mode belongs to the project and not to the drawing, so the test sets it back to 0 at its
    // end.
    CIProject::SetColorShowType(1);
    SysCodeInfoArray codes;
    auto* code = new SysCodeInfo();
    code->m_strName = "A1";
    code->m_nColor = 5;
    codes.Add(code);
    ASSERT_TRUE(CISysCode::SetAllCodeInfos("钢结构", codes));
    // A new layer without a colour of its own takes its system code's colour.
    EXPECT_EQ(CPVLayerFun::CheckPVLayer("PV_钢结构_A1_钢柱", 0, 0, db_.get()), Acad::eOk);
    EXPECT_EQ(layerColor("PV_钢结构_A1_钢柱"), 5);
    addLayer("PV_钢结构_B2_钢柱", 7);
    // The second part of the path is compared with the middle part of the layer name, so A1 is
    // recoloured and B2 keeps 7.
    EXPECT_TRUE(CPVLayerFun::UpdateSysColor("钢结构\\A1", 6));
    EXPECT_EQ(layerColor("PV_钢结构_A1_钢柱"), 6);
    EXPECT_EQ(layerColor("PV_钢结构_B2_钢柱"), 7);
    EXPECT_FALSE(CPVLayerFun::UpdateDetailColor("钢结构\\柱\\钢柱", 4, 0));
    // The whole drawing back to the project's colours.
    EXPECT_TRUE(CPVLayerFun::UpdateDbLayer(db_.get()));
    // UpdateSysColor changed only the layer to 6; the project still holds 5 for A1, and the
    // refresh brings that back.
    EXPECT_EQ(layerColor("PV_钢结构_A1_钢柱"), 5);
    CIProject::SetColorShowType(0);
}

}  // namespace
