// A node type saved as XML and read back: every element comes back as its own
// descriptor class with its values, and the lists and lookups answer as before.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PvJointSchema/PvJointSchema.h"
#include "desc_fixture.h"
#include "temp_dir.h"

namespace {

using jointtest::Loaded;

// The class index is what a saved element stores as its classtype, so these pairs are part of the
// file format. Changing one would make existing documents load as a different class.
TEST(DescriptorClasses, EachClassIndexCreatesItsClass) {
    const struct {
        const char* index;
        const char* className;
    } classes[] = {
        {"8_0", "CNodeAttDef"},     {"8_1", "CPlaneDesc"},     {"8_2", "CCutDesc"},      {"8_3", "CPlateDesc"},
        {"8_4", "CNodeMemberDesc"}, {"8_5", "CBoltGroupDesc"}, {"8_6", "CNodeTypeDesc"}, {"8_7", "CLinkBarDesc"},
        {"8_8", "CBaseDesc"},       {"8_9", "CVarItemDesc"},   {"8_10", "CVarDesc"},     {"8_11", "CValueListDesc"},
        {"8_12", "CPointDesc"},     {"8_13", "CLineDesc"},     {"8_14", "CVecDesc"},     {"8_15", "CDistDesc"},
        {"8_16", "CBoltPlaneDesc"}, {"8_17", "CBoltDesc"},
    };
    for (const auto& c : classes) {
        const std::unique_ptr<CXMLBase> node(pv::xmlstore::CreateByClassIndex(c.index));
        EXPECT_STREQ(node->GetRuntimeClass()->m_lpszClassName, c.className) << c.index;
        // The created object has to report the index it was made from, or saving it would store a
        // classtype that reads back as another class.
        EXPECT_EQ(node->GetClassIndex(), c.index);
        EXPECT_EQ(node->GetFoldType(), -1) << c.index;
        const bool isDescriptor = node->IsKindOf(RUNTIME_CLASS(CBaseDesc));
        // The node definition root and the value list are the two classes in the table that do not
        // derive from CBaseDesc.
        const bool expectDescriptor = std::string(c.index) != "8_0" && std::string(c.index) != "8_11";
        EXPECT_EQ(isDescriptor, expectDescriptor) << c.index;
        // CreateNew is called through the base pointer and must still give the most derived class,
        // so each class needs its own override.
        const std::unique_ptr<CXMLBase> fresh(node->CreateNew());
        EXPECT_EQ(fresh->GetRuntimeClass(), node->GetRuntimeClass());
    }
    const std::unique_ptr<CXMLBase> valueList(pv::xmlstore::CreateByClassIndex("8_11"));
    EXPECT_FALSE(valueList->IsKindOf(RUNTIME_CLASS(CXMLComposite)));  // a leaf
}

// Loads a descriptor with name and showname placed ahead of the given attributes. The list is
// taken by value, so the insertion leaves the caller's copy alone. The result is a raw pointer
// that belongs to the caller until it is passed to a parent's Add.
template <class Desc>
Desc* Named(const char* name, jointtest::Attributes attributes = {}) {
    attributes.insert(attributes.begin(), {{"name", name}, {"showname", std::string("显示") + name}});
    return Loaded<Desc>(attributes);
}

// Makes a variable and, if values are offered, hangs a CValueListDesc under it. With nothing
// offered no list child is added, and that is the case where GetValueList later answers false.
CVarDesc* Variable(const char* name, const char* value, std::vector<std::string> offered = {}) {
    auto* variable = Named<CVarDesc>(name, {{"value", value}, {"formattype", "d"}});
    if (!offered.empty()) {
        auto* list = new CValueListDesc;
        jointtest::Attributes values;
        // Each offered value becomes an attribute of the list, named v0, v1 and so on by its
        // position.
        for (std::size_t i = 0; i < offered.size(); ++i) values.emplace_back("v" + std::to_string(i), offered[i]);
        jointtest::LoadAttributes(*list, values);
        variable->Add(list);
    }
    return variable;
}

// A beam-to-column end-plate node with one of everything, in mixed order.
std::unique_ptr<CNodeTypeDesc> BuildEndPlateNode() {
    // The code 10101 has to survive saving and reading; ExpectEndPlateNode compares it as a plain
    // integer.
    auto node = std::make_unique<CNodeTypeDesc>("端板连接", "梁柱端板刚接", static_cast<LinkSmallType>(10101));

    // Link planes "1,3" make the column a side connection, while the beam below has "0" and is an
    // end connection, so the tree holds both kinds.
    auto* column = Named<CNodeMemberDesc>("柱", {{"kind", "300"}, {"sectype", "0,1"}, {"linkplanes", "1,3"}});
    node->Add(column);
    auto* beam = Named<CNodeMemberDesc>(
        "梁",
        {{"kind", "301,302"}, {"linkplanes", "0"}, {"rotangles", "0,180"}, {"directused", "0"}, {"sectdesc", "H型钢"}});
    // This cut belongs to the beam, not to the node type. The plate and the link bar get cuts of
    // their own, so each owner's list must show just its own cut.
    beam->Add(Named<CCutDesc>("梁切", {{"planes", "PL_F"}}));
    node->Add(beam);

    node->Add(Named<CPointDesc>("P0", {{"type", "0"}, {"memname", "柱"}}));
    // References between descriptors are plain names, so the order of adding does not matter here:
    // P1 refers to V1, which is added further down.
    node->Add(Named<CPointDesc>("P1", {{"type", "4"}, {"oldpoint", "P0"}, {"vec", "V1"}, {"rellen", "_EP_Len/2"}}));
    node->Add(Named<CLineDesc>("L1", {{"type", "1"}, {"plane1", "PL_F"}, {"plane2", "PL_S"}}));
    node->Add(Named<CPlaneDesc>("PL_F", {{"type", "0"}, {"memname", "柱"}, {"strdesc", "1"}, {"refmem", "梁"}}));
    node->Add(Named<CPlaneDesc>("PL_S", {{"type", "3"}, {"point", "P0"}, {"norm", "V1"}}));
    // Type 5 reads back as kReversedPlane, and relplane names the plane it is based on.
    node->Add(Named<CPlaneDesc>("PL_T", {{"type", "5"}, {"relplane", "PL_F"}}));
    node->Add(Named<CVecDesc>("V1", {{"type", "7"}, {"memname", "梁"}}));
    node->Add(Named<CDistDesc>("D1", {{"type", "2"}, {"point1", "P0"}, {"point2", "P1"}}));

    // Material is stored as the number of the enumeration value; 3 reads back as Q345. The three
    // names in planes are what GetPlaneNames needs to answer true.
    auto* plate = Named<CPlateDesc>("EP", {{"material", "3"},
                                           {"lenexp", "_EP_Len"},
                                           {"widthexp", "_EP_Width"},
                                           {"thickexp", "_EP_Thick"},
                                           {"planes", "PL_F,PL_S,PL_T"},
                                           {"varitem", "EP"}});
    plate->Add(Named<CCutDesc>("EP切", {{"planes", "PL_S"}}));
    node->Add(plate);

    auto* bar = new CLinkBarDesc("LB", "连杆", "L63x5", "_LB_Len", "PL_F", "PL_S", "PL_T");
    // The constructor takes no indices, so they are set afterwards. Different values, 1 and 2,
    // would show up a swap of the two attributes.
    bar->SetFirstIndex(1);
    bar->SetSecondIndex(2);
    bar->Add(Named<CCutDesc>("LB切", {{"planes", "PL_T,PL_F"}}));
    // A link bar's plane list answers true only from three planes on, and ListNames expects true,
    // so dropping one would fail the test.
    for (const char* plane : {"LB_A", "LB_B", "LB_C"}) bar->Add(Named<CPlaneDesc>(plane, {{"type", "4"}}));
    node->Add(bar);

    // The length 60 carries no marker, so the variable item name is taken from "_BG_BoltDiam" and
    // comes out as BG.
    auto* group = new CBoltGroupDesc("BG", "螺栓群", "EP", "1", SteelSystem::Q345, SteelSystem::Grade10_9,
                                     SteelSystem::TorshearHighStrength, "_BG_BoltDiam", "60", "_BG_Num");
    group->SetPriorFlag("1");
    // Two bolt planes are the minimum for GetBoltPlaneDescArray to answer true.
    group->Add(Named<CBoltPlaneDesc>("BP1", {{"plane", "PL_F"}, {"father", "EP"}}));
    group->Add(Named<CBoltPlaneDesc>("BP2", {{"plane", "PL_S"}, {"father", "柱"}}));
    node->Add(group);

    auto* anchor = new CBoltDesc;
    anchor->SetName("MS");
    // For a single bolt the diameter marker is _MaoDiam, not _BoltDiam as for a group; this text
    // gives the variable item name MS.
    anchor->SetDiamExp("_MS_MaoDiam");
    anchor->SetDianBanThickExp("20");
    anchor->SetPointName("P1");
    anchor->SetPlaneName("PL_S");
    anchor->SetBoltGrade(SteelSystem::Grade4_6);
    node->Add(anchor);

    auto* plateItem = Named<CVarItemDesc>("EP", {{"type", "plate"}});
    plateItem->Add(Variable("Len", "400"));
    // Three values are stored, but the reader is expected to offer only 16 and 20: the entry with
    // the text ValueString is left out of the list.
    plateItem->Add(Variable("Thick", "20", {"16", "20", "ValueString"}));
    node->Add(plateItem);
    // With defineby set to "user" the item answers false to IsPredefined; the plate item above
    // leaves the attribute out and answers true.
    auto* userItem = Named<CVarItemDesc>("BG", {{"type", "boltgroup"}, {"defineby", "user"}});
    userItem->Add(Variable("BoltDiam", "20"));
    node->Add(userItem);
    return node;
}

// Reduces a list of descriptors to their names in list order, so that a failed comparison prints
// readable text instead of pointers.
template <class Desc>
std::vector<std::string> Names(const AcArray<Desc*>& descs) {
    std::vector<std::string> names;
    for (const Desc* desc : descs) names.push_back(desc->GetName().str());
    return names;
}

// Calls one of the parent's list getters through a member pointer. Desc is deduced from the
// getter's parameter, so a single helper serves node types, members, plates, link bars and bolt
// groups.
template <class Desc, class Parent>
std::vector<std::string> ListNames(const Parent& parent, bool (Parent::*list)(AcArray<Desc*>&) const) {
    AcArray<Desc*> descs;
    EXPECT_TRUE((parent.*list)(descs));  // the built node meets every list's minimum
    return Names(descs);
}

using Strings = std::vector<std::string>;

// What the definition's members, plates, bolts and other descriptors answer; run on the
// built and on the read tree.
void ExpectEndPlateNode(const CNodeTypeDesc& node) {
    EXPECT_EQ(node.GetName(), "端板连接");
    EXPECT_EQ(node.GetShowName(), "梁柱端板刚接");
    EXPECT_EQ(node.GetNodeType(), 10101);

    EXPECT_EQ(ListNames(node, &CNodeTypeDesc::GetMemberDescArray), (Strings{"柱", "梁"}));
    EXPECT_EQ(ListNames(node, &CNodeTypeDesc::GetPlateDescArray), (Strings{"EP"}));
    EXPECT_EQ(ListNames(node, &CNodeTypeDesc::GetBoltGroupDescArray), (Strings{"BG"}));
    EXPECT_EQ(ListNames(node, &CNodeTypeDesc::GetBoltDescArray), (Strings{"MS"}));
    EXPECT_EQ(ListNames(node, &CNodeTypeDesc::GetLinkBarDescArray), (Strings{"LB"}));
    // Names are shared across classes: EP is both a plate and a variable item, BG both a bolt
    // group and a variable item. The getters choose by class, so neither turns up in the other's
    // list.
    EXPECT_EQ(ListNames(node, &CNodeTypeDesc::GetVarItemDescArray), (Strings{"EP", "BG"}));
    EXPECT_EQ(ListNames(node, &CNodeTypeDesc::GetPointDescArray), (Strings{"P0", "P1"}));
    EXPECT_EQ(ListNames(node, &CNodeTypeDesc::GetLineDescArray), (Strings{"L1"}));
    // Only the node type's own planes, not the link bar's.
    EXPECT_EQ(ListNames(node, &CNodeTypeDesc::GetPlaneDescArray), (Strings{"PL_F", "PL_S", "PL_T"}));
    EXPECT_EQ(ListNames(node, &CNodeTypeDesc::GetVecDescArray), (Strings{"V1"}));
    EXPECT_EQ(ListNames(node, &CNodeTypeDesc::GetDistDescArray), (Strings{"D1"}));

    const CNodeMemberDesc* beam = node.FindMemberByName("梁");
    // A failed ASSERT returns from this helper only; the test that called it carries on with its
    // next statement.
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->GetShowName(), "显示梁");
    EXPECT_EQ(beam->GetKindArray(), (AcArray<int>{301, 302}));
    EXPECT_TRUE(beam->IsEndConnect());
    EXPECT_FALSE(beam->IsDirectUsed());
    EXPECT_EQ(beam->GetSectDesc(), "H型钢");
    EXPECT_EQ(ListNames(*beam, &CNodeMemberDesc::GetCutDescArray), (Strings{"梁切"}));
    AcArray<int> sides;
    ASSERT_NE(node.FindMemberByName("柱"), nullptr);
    EXPECT_TRUE(node.FindMemberByName("柱")->GetAllowConnectSides(sides));
    EXPECT_EQ(sides, (AcArray<int>{1, 3}));

    const CPlateDesc* plate = node.FindPlateByName("EP");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetMaterial(), SteelSystem::Q345);
    EXPECT_EQ(plate->GetThickExp(), "_EP_Thick");
    CStringArray planeNames;
    // True means the plate has its full set of three plane names, PL_F, PL_S and PL_T.
    EXPECT_TRUE(plate->GetPlaneNames(planeNames));
    EXPECT_EQ(ListNames(*plate, &CPlateDesc::GetCutDescArray), (Strings{"EP切"}));

    const CLinkBarDesc* bar = node.FindLinkBarByName("LB");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetAttachPlane2(), "PL_S");
    EXPECT_EQ(bar->GetSecondIndex(), 2);
    EXPECT_EQ(ListNames(*bar, &CLinkBarDesc::GetCutDescArray), (Strings{"LB切"}));
    EXPECT_EQ(ListNames(*bar, &CLinkBarDesc::GetPlaneDescArray), (Strings{"LB_A", "LB_B", "LB_C"}));

    AcArray<CBoltGroupDesc*> groups;
    node.GetBoltGroupDescArray(groups);
    // The length is asserted, not just expected, because the next lines index into the array.
    ASSERT_EQ(groups.length(), 1);
    EXPECT_EQ(groups[0]->GetBoltType(), SteelSystem::TorshearHighStrength);
    EXPECT_EQ(groups[0]->GetPriorFlag(), "1");
    EXPECT_EQ(groups[0]->GetVarItemName(), "BG");
    EXPECT_EQ(ListNames(*groups[0], &CBoltGroupDesc::GetBoltPlaneDescArray), (Strings{"BP1", "BP2"}));

    AcArray<CBoltDesc*> bolts;
    node.GetBoltDescArray(bolts);
    ASSERT_EQ(bolts.length(), 1);
    EXPECT_EQ(bolts[0]->GetBoltGrade(), SteelSystem::Grade4_6);
    EXPECT_EQ(bolts[0]->GetDianBanThickExp(), "20");
    EXPECT_EQ(bolts[0]->GetVarItemName(), "MS");

    AcArray<CPlaneDesc*> planes;
    node.GetPlaneDescArray(planes);
    EXPECT_EQ(planes[0]->GetRefMemName(), "梁");
    // Index 2 is PL_T, the third plane added, which shows that reading keeps the order of the
    // children.
    EXPECT_EQ(planes[2]->GetPlaneType(), CPlaneDesc::kReversedPlane);
    AcArray<CPointDesc*> points;
    node.GetPointDescArray(points);
    EXPECT_EQ(points[1]->GetStrRelLen(), "_EP_Len/2");

    AcArray<CVarItemDesc*> items;
    node.GetVarItemDescArray(items);
    EXPECT_TRUE(items[0]->IsPredefined());
    EXPECT_FALSE(items[1]->IsPredefined());
    EXPECT_EQ(items[0]->GetStrType(), "plate");
    AcArray<CVarDesc*> variables;
    items[0]->GetVarDescArray(variables);
    ASSERT_EQ(Names(variables), (Strings{"Len", "Thick"}));
    EXPECT_EQ(variables[1]->GetShowValue(), "20");
    EXPECT_EQ(variables[1]->GetFormatType(), 'd');
    CStringArray offered;
    // The variable Len was built without offered values, so it has no list to read and the query
    // answers false.
    EXPECT_FALSE(variables[0]->GetValueList(offered));
    EXPECT_TRUE(variables[1]->GetValueList(offered));
    ASSERT_EQ(offered.GetSize(), 2);
    EXPECT_EQ(offered[1], "20");
}

TEST(NodeTypeDocument, SavesAndReadsBackEveryDescriptorAsItsOwnClass) {
    const std::unique_ptr<CNodeTypeDesc> built = BuildEndPlateNode();
    // The built tree is checked first, so a failure further down points to saving or reading and
    // not to the way the tree was made.
    ExpectEndPlateNode(*built);

    pv::test::TempDir dir;
    const std::string path = dir.File("端板连接.xml");
    // CTopXML is handed a bare pointer and the root stays owned by this test, so the root has to
    // outlive it. The same holds for the local object used for reading below.
    CTopXML saving(built.get());
    ASSERT_TRUE(saving.SaveXMLData(path.c_str())) << saving.GetLastErrorText();

    // The caller supplies the root object here; the descriptors below it are created during the
    // read, by the classtype stored with each element.
    CNodeTypeDesc read;
    CTopXML reading(&read);
    ASSERT_TRUE(reading.InitXMLData(path.c_str())) << reading.GetLastErrorText();
    ExpectEndPlateNode(read);

    // Every child, however deep, is the class it was saved as.
    CXMLIndexArray* builtNodes = built->CreateIndexAry();
    // The index array lists the nodes of the whole tree. It has to be given back through
    // DeleteIndexAry, as done at the end of the test.
    CXMLIndexArray* readNodes = read.CreateIndexAry();
    // Equal sizes must hold before the loop, because it uses one index for both arrays.
    ASSERT_EQ(readNodes->GetSize(), builtNodes->GetSize());
    for (INT_PTR i = 0; i < builtNodes->GetSize(); ++i)
        EXPECT_EQ(readNodes->GetAt(i).m_pNode->GetRuntimeClass(), builtNodes->GetAt(i).m_pNode->GetRuntimeClass());
    built->DeleteIndexAry(builtNodes);
    read.DeleteIndexAry(readNodes);
}

// The copy constructor of CNodeTypeDesc carries only the code and no children, so Clone has to
// build the tree in another way. Running the full check on the clone would reveal a Clone that
// merely copied.
TEST(NodeTypeDocument, AClonedNodeTypeKeepsItsDescriptors) {
    const std::unique_ptr<CNodeTypeDesc> built = BuildEndPlateNode();
    const std::unique_ptr<CXMLBase> clone(built->Clone());
    ASSERT_NE(clone, nullptr);
    ASSERT_TRUE(clone->IsKindOf(RUNTIME_CLASS(CNodeTypeDesc)));
    ExpectEndPlateNode(static_cast<const CNodeTypeDesc&>(*clone));
}

TEST(NodeDefinitionDocument, RootKeepsItsVersionAndReadsAMissingOneAsZero) {
    pv::test::TempDir dir;
    const std::unique_ptr<CXMLBase> created(pv::xmlstore::CreateByClassIndex("8_0"));
    // The factory returns the base type, but adding children and handing a root to CTopXML need
    // the composite interface, so the cast is checked before use.
    auto* root = dynamic_cast<CXMLComposite*>(created.get());
    ASSERT_NE(root, nullptr);
    root->SetNodeName("节点定义");
    // The pointer is released because the root takes over the node type; keeping it in the
    // unique_ptr too would delete it twice.
    root->Add(BuildEndPlateNode().release());
    CTopXML saving(root);
    ASSERT_TRUE(saving.SaveXMLData(dir.File("new.xml").c_str()));
    EXPECT_NE(pv::test::TempDir::Read(dir.File("new.xml")).find("Version=\"1\""), std::string::npos);

    // A stored definition without a version, one descriptor of it hand-written.
    const std::string stored =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<节点定义 classtype=\"8_0\">\n"
        "  <GJ classtype=\"8_6\" name=\"GJ\" nodetype=\"25010\">\n"
        "    <P classtype=\"8_3\" name=\"P\" planes=\"A,B,C\"/>\n"
        "  </GJ>\n"
        "</节点定义>\n";
    // A new root is used for reading, so the version 1 of the root saved above cannot carry over
    // and hide the missing attribute.
    const std::unique_ptr<CXMLBase> readCreated(pv::xmlstore::CreateByClassIndex("8_0"));
    CTopXML reading(dynamic_cast<CXMLComposite*>(readCreated.get()));
    ASSERT_TRUE(reading.InitXMLData(dir.Write("old.xml", stored).c_str())) << reading.GetLastErrorText();
    auto* nodeType = dynamic_cast<CNodeTypeDesc*>(reading.GetNodeItem("GJ"));
    ASSERT_NE(nodeType, nullptr);
    // The code 25010 divided by 10000 gives 2, which lies within 1 to 4 and is therefore the whole
    // type.
    EXPECT_EQ(nodeType->GetLinkWholeType(), 2);
    ASSERT_NE(nodeType->FindPlateByName("P"), nullptr);
    // The stored plate has no material attribute; it reads as 0, which is Q215.
    EXPECT_EQ(nodeType->FindPlateByName("P")->GetMaterial(), SteelSystem::Q215);

    // Saving the definition again makes the version that was read visible: the missing attribute
    // became 0 and is written out as such, not raised to 1.
    ASSERT_TRUE(reading.SaveXMLData(dir.File("resaved.xml").c_str()));
    EXPECT_NE(pv::test::TempDir::Read(dir.File("resaved.xml")).find("Version=\"0\""), std::string::npos);
}

}  // namespace
