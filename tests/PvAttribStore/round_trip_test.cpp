// A store edited through every facade, saved and reopened, gives back exactly
// what was put in.
#include "PvJointSchema/NodeTypeDesc.h"
#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "store_fixture.h"

namespace {

using pv::test::DumpTree;
using pv::test::StoreTest;

using RoundTrip = StoreTest;

TEST_F(RoundTrip, EditedStoreReopensUnchanged) {
    UseItemAttDatabase("INSERT INTO ItemAtt(QDNum, QDAtt, NAME) VALUES ('010606001', '钢材品种', 'Material');");
    // AddNewItem returns only the name of the new item, so the parent path is put in front to
    // address it. Copy below works the same way.
    const CString beam = "钢结构\\梁\\主梁\\" + CIAttData::AddNewItem("钢结构\\梁\\主梁", "");
    const CString copy = "钢结构\\梁\\次梁\\" + CIAttData::Copy(beam, "钢结构\\梁\\次梁", "");
    // From here on the path in copy no longer names the item; later steps use the new path ending
    // in CL-1.
    CIAttData::ReSetName(copy, "CL-1");
    CIAttData::Delete("钢结构\\梁\\主梁\\加腋\\JY-1");
    CIAttData::SetDetailColorIndex("钢结构\\梁\\主梁", 6);
    CInterItem::SetAttVal(beam, "Material", "Q345");

    QdInfoStruct bill;
    bill.index = CInterItem::GetNextQdNum("010606001");
    bill.name = "钢梁";
    const int qdId = CInterItem::AddQdItem(beam, bill, "");
    DeInfoStruct rate;
    rate.index = "A7-1";
    CInterItem::AddDeItem(beam, qdId, rate);
    // The copied bill takes the next free number, so the beam's 010606001001 becomes 010606001002
    // on CL-1, as checked after reopening.
    CInterItem::CopyAllQdToDest(beam, "钢结构\\梁\\次梁\\CL-1", 0);
    // Rate mode lets a rate be added directly to the beam, with -1 in place of a bill id. The mode
    // is also saved with the store.
    ComPar.QdDeMode = 1;
    CInterItem::AddDeItem(beam, -1, rate);

    CNodeTypeDesc definition;
    auto* plate = new CVarItemDesc;
    plate->SetName("端板");
    plate->SetStrType("plate");
    definition.Add(plate);
    CInterItem::ChangeNodeTypeDesc("钢结构\\框架节点\\梁柱节点\\JD-1", &definition, "");
    CIAttData::AddJDItemDefByUser("boltgroup", "钢结构\\框架节点\\梁柱节点\\JD-1");

    ASSERT_TRUE(CIAttDataFile::Save());
    // The dump must be taken before Open, which replaces the tree. Resetting ComPar next makes
    // sure that the mode checked below comes from the file and not from memory.
    const std::string saved = DumpTree(*CAttDataMng::instance()->GetBuild());
    ComPar = CComPar();
    ASSERT_TRUE(CIAttDataFile::Open(storePath.c_str()));
    EXPECT_EQ(DumpTree(*CAttDataMng::instance()->GetBuild()), saved);
    EXPECT_EQ(ComPar.QdDeMode, 1);

    // And what was put in is what the facades give back.
    CString material;
    EXPECT_TRUE(CInterItem::GetAttVal(beam, "Material", material));
    EXPECT_EQ(material, "Q345");
    EXPECT_FALSE(CIAttData::IsExistNode("钢结构\\梁\\主梁\\加腋\\JY-1"));
    EXPECT_EQ(CIAttData::GetDetailColorIndex("钢结构\\梁\\主梁"), 6);
    // The bills were added before the switch to rate mode, so the mode is put back before they are
    // read.
    ComPar.QdDeMode = 0;
    ObjArrayPtr<QdItemStruct> bills;
    ASSERT_TRUE(CInterItem::GetAllQdInfo("钢结构\\梁\\次梁\\CL-1", bills));
    ASSERT_EQ(bills.GetSize(), 1);
    EXPECT_EQ(bills[0]->info.index, "010606001002");
    CStringArray features;
    ASSERT_TRUE(CIAttMark::GetQdMarkInfo("010606001001", features));
    ASSERT_EQ(features.GetSize(), 3);
    // One database row gives one triple, and index 1 is its value: the Q345 set on the beam,
    // resolved through the default.
    EXPECT_EQ(features[1], "Q345");
}

}  // namespace
