// Member layer names, layer creation and the fixed layers.
#include <gtest/gtest.h>

#include "PvAttribStore/AttData.h"
#include "PvBaseTools/PVLayerFun.h"
#include "PvSysStore/SysAtt.h"
#include "acrx/acut.h"
#include "tools_fixture.h"

namespace {

using LayerNames = ToolsTest;

// The kind layer takes the third part of an attribute path: 钢结构\柱\钢柱\GZ1 gives PV_钢柱, and the
// member name GZ1 plays no part. Q0, *Q240 and *L300 have no path and lead to fixed layers. Blanks
// around a name are ignored, so three blanks count as an empty name and give no layer.
TEST_F(LayerNames, AttributeNamesGiveTheKindLayerWithTheFolderColour) {
    struct Case {
        const char* attName;
        const char* layer;
    } const cases[] = {
        {"钢结构\\柱\\钢柱\\GZ1", "PV_钢柱"},
        {"钢结构\\梁\\主梁\\L1", "PV_主梁"},
        {"  Q0 ", "PV_0墙"},
        {"*Q240", "PV_建筑_SYS_砼墙"},
        {"*L300", "PV_建筑_SYS_梁"},
        {"", ""},
        {"   ", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CPVLayerFun::GetLayerByObjName(c.attName, "", true, 0), c.layer) << c.attName;
        // An empty expected name has no layer to look for, so the drawing is checked just for the
        // named cases.
        if (*c.layer != 0) {
            EXPECT_TRUE(hasLayer(c.layer)) << c.layer;
        }
    }
    // The colour is looked up by the three-part detail path, without the member name that the call
    // above was given.
    EXPECT_EQ(layerColor("PV_钢柱"), CIAttData::GetDetailColorIndex("钢结构\\柱\\钢柱"));
    // The system code does not enter the name.
    EXPECT_EQ(CPVLayerFun::GetLayerByObjName("钢结构\\柱\\钢柱\\GZ1", "钢结构\\A1", false, 0), "PV_钢柱");
    EXPECT_EQ(CPVLayerFun::GetLayerByObjName("钢结构\\柱\\钢柱\\GZ1", "钢结构\\B2", false, 0), "PV_钢柱");
}

TEST_F(LayerNames, TheMainVariantExistsOnlyWhereTheDetailHasAMainPipe) {
    for (const char* detail : {"钢结构\\柱\\钢柱", "钢结构\\梁\\主梁"}) {
        // Starts at 0 so that a detail for which the call sets nothing counts as one without a
        // main pipe.
        int mainPipe = 0;
        CISysDetail::GetMainPipe(detail, mainPipe);
        const CString name = CPVLayerFun::GetLayerByDetail(detail, "", true, 1);
        // Cuts the kind out after the last backslash: 钢结构\梁\主梁 gives 主梁, and the expected layer is
        // then PV_主梁_MAIN.
        const CString kind = CString(detail).Mid(CString(detail).ReverseFind('\\') + 1);
        EXPECT_EQ(name, mainPipe == 1 ? "PV_" + kind + "_MAIN" : CString()) << detail;
        EXPECT_EQ(hasLayer("PV_" + kind + "_MAIN"), mainPipe == 1);
    }
}

TEST_F(LayerNames, ShortPathsHaveNoLayerAndWideCharactersAreNeverSplit) {
    int color = 0;
    // A path needs three parts with a first one that is not empty; one part, an empty first part
    // or two parts all give an empty name.
    EXPECT_EQ(CPVLayerFun::ComposeLayerName("钢结构", "", color, 0), "");
    EXPECT_EQ(CPVLayerFun::ComposeLayerName("\\柱\\钢柱", "", color, 0), "");
    EXPECT_EQ(CPVLayerFun::ComposeLayerName("钢结构\\柱", "", color, 0), "");
    // Characters whose code page 936 form ends in the backslash byte.
    EXPECT_EQ(CPVLayerFun::ComposeLayerName("钢结构\\柱\\乗俓刓", "", color, 0), "PV_乗俓刓");
    EXPECT_EQ(CPVLayerFun::ComposeLayerName("钢结构\\匼\\哱", "", color, 2), "PV_哱_MAIN");
}

TEST_F(LayerNames, CheckCreatesMissingLayersAndLeavesExistingOnes) {
    // The layer gets colour 5 while the call asks for 3, so a colour still at 5 shows that an
    // existing layer is not recoloured.
    addLayer("PV_次梁", 5);
    EXPECT_EQ(CPVLayerFun::CheckPVLayer(" PV_拉条,PV_次梁 ", 3, 0, db_.get()), Acad::eOk);
    EXPECT_EQ(layerColor("PV_拉条"), 3);
    EXPECT_EQ(layerColor("PV_次梁"), 5);
    EXPECT_EQ(CPVLayerFun::CheckPVLayer("", 3, 0, db_.get()), Acad::eOk);
    // Without a database the call reports success but creates nothing, not even in the working
    // database.
    EXPECT_EQ(CPVLayerFun::CheckPVLayer("PV_撑杆", 3, 0, nullptr), Acad::eOk);
    EXPECT_FALSE(hasLayer("PV_撑杆"));
    // A refused name stops the list: later names are not created.
    EXPECT_NE(CPVLayerFun::CheckPVLayer("PV_檩条,bad<name,PV_撑杆", 2, 0, db_.get()), Acad::eOk);
    // SetUp clears the transcript, so the whole text is the one message of the refused name.
    EXPECT_EQ(AcCommandLineTranscript::instance().text(), "无效的层名!");
    // Layers created before the refused name stay; the list is not rolled back.
    EXPECT_TRUE(hasLayer("PV_檩条"));
    EXPECT_FALSE(hasLayer("PV_撑杆"));
}

TEST_F(LayerNames, FixedLayersAndTheCalculationLayerColour) {
    EXPECT_EQ(CPVLayerFun::GetAxisLayer(), "PV_轴线");
    EXPECT_EQ(CPVLayerFun::GetAxisDimLayer(), "PV_轴线标注");
    EXPECT_EQ(CPVLayerFun::GetPvTempLayer(), "PV_临时");
    EXPECT_EQ(CPVLayerFun::GetWindoorBase(), "SYS_LAYER_A");
    EXPECT_EQ(layerColor("PV_轴线"), 8);
    EXPECT_EQ(layerColor("PV_轴线标注"), 8);
    EXPECT_EQ(layerColor("PV_临时"), 7);
    EXPECT_EQ(layerColor("SYS_LAYER_A"), 7);
    EXPECT_EQ(CPVLayerFun::GetPvCalLayer(), "PV_计算");
    EXPECT_EQ(layerColor("PV_计算"), 1);
}

TEST_F(LayerNames, ARecolouredCalculationLayerKeepsItsColour) {
    // The layer exists with colour 3 before the call, which would otherwise create it with colour
    // 1 as in the test above.
    addLayer("PV_计算", 3);
    CPVLayerFun::GetPvCalLayer();
    EXPECT_EQ(layerColor("PV_计算"), 3);
}

TEST_F(LayerNames, ThreePartNamesAreReadBack) {
    CStringArray groups;
    CISysAtt::GetSubNodeNames("钢结构", groups);
    CString detail, code;
    // The name is read as PV, system, code and kind: 钢结构 and A1 form the code, the group 柱 that
    // holds 钢柱 completes the detail path, the ending 边线 is dropped and _MAIN stays with the kind.
    EXPECT_EQ(CPVLayerFun::GetPvLayerInfo("PV_钢结构_A1_钢柱_MAIN边线", detail, code),
              CPVLayerFun::FindHoldingSubNode("钢结构", "钢柱") == "柱");
    EXPECT_EQ(code, "钢结构\\A1");
    EXPECT_EQ(detail, "钢结构\\柱\\钢柱_MAIN");
    // Both texts still hold the results of the call before, so finding them empty shows that a
    // failed read clears them.
    EXPECT_FALSE(CPVLayerFun::GetPvLayerInfo("PV_钢柱", detail, code));
    EXPECT_EQ(detail, "");
    EXPECT_EQ(code, "");
    // The code is reported even when the kind is in no group.
    EXPECT_FALSE(CPVLayerFun::GetPvLayerInfo("PV_钢结构_A1_无此类", detail, code));
    EXPECT_EQ(code, "钢结构\\A1");
    EXPECT_EQ(detail, "");
}

TEST_F(LayerNames, LayersWithoutAttribute) {
    CStringArray layers;
    // The entry "old" has to disappear: the call replaces the contents of the array instead of
    // adding to them.
    layers.Add("old");
    CPVLayerFun::GetPvNotAttLayer(layers);
    ASSERT_EQ(layers.GetSize(), 7);
    EXPECT_EQ(layers[0], "PV_轴线");
    EXPECT_EQ(layers[6], "PV_0墙边线");
}

}  // namespace
