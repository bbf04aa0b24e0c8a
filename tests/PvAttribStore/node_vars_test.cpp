// Node variables of connection-node items, rebuilt from a node definition.
#include <string>
#include <vector>

#include "PvJointSchema/NodeTypeDesc.h"
#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "store_fixture.h"

namespace {

using pv::test::kNode;
using pv::test::StoreTest;

// A second node item, which has no variable items in the template.
// VariableItemsAreListedLiveAndAppended relies on that.
constexpr const char* kHinge = "钢结构\\框架节点\\铰接节点\\JD-2";

// A variable item of a definition with variables given as "name=value".
CVarItemDesc* AddVarItem(CNodeTypeDesc& definition, const char* name, const char* kind,
                         const std::vector<std::string>& variables) {
    // Nothing in these tests deletes the items or variables made here; releasing them is left to
    // the containers they are added to.
    auto* item = new CVarItemDesc;
    item->SetName(name);
    item->SetStrType(kind);
    for (const std::string& text : variables) {
        auto* variable = new CVarDesc;
        const std::size_t at = text.find('=');
        // The split is at the first "=", so "Num=" gives the variable Num with an empty value. A
        // text without "=" would become both name and value, because npos + 1 wraps to 0.
        variable->SetName(text.substr(0, at).c_str());
        variable->SetRealValue(text.substr(at + 1).c_str());
        item->Add(variable);
    }
    definition.Add(item);
    return item;
}

// Each variable item of the item as "name:kind:var=value,var=value".
std::vector<std::string> VarItems(const char* path) {
    // The result is ignored on purpose of comparison: a path without variable items and a missing
    // path both give an empty list. The pointers are the store's own items and must not be
    // deleted.
    AcArray<CVarItemDesc*> items;
    CInterItem::GetVarItemDescArray(path, items);
    std::vector<std::string> out;
    for (const CVarItemDesc* item : items) {
        std::string text = item->GetName().str() + ":" + item->GetStrType().str() + ":";
        AcArray<CVarDesc*> variables;
        item->GetVarDescArray(variables);
        for (int at = 0; at < variables.length(); ++at)
            text += (at ? "," : "") + variables[at]->GetName().str() + "=" + variables[at]->GetRealValue().str();
        out.push_back(text);
    }
    return out;
}

using NodeVars = StoreTest;

TEST_F(NodeVars, RebuiltFromTheDefinitionCompletedBySystemDefaults) {
    CNodeTypeDesc definition;
    // The plate leaves out Material and Thick and adds Extra, which the system defaults do not
    // have, so one item covers filling in, keeping and dropping.
    AddVarItem(definition, "端板", "plate", {"Name=PL-1", "Num=5", "Len=300", "Width=150", "Extra=1"});
    AddVarItem(definition, "加劲", "stiffener", {"B=2", "A=1"});
    ASSERT_TRUE(CInterItem::ChangeNodeTypeDesc(kNode, &definition, "2\\6\\2"));
    EXPECT_TRUE(messages.Texts().empty());
    Reopen();
    // The plate's variables come back in the order of the defaults: Material=Q235 and Thick=10 are
    // filled in, given values such as Num=5 win, and Extra is gone. The stiffener passes through
    // unchanged, in its own order B, A.
    EXPECT_EQ(VarItems(kNode), (std::vector<std::string>{
                                   "端板:plate:Name=PL-1,Material=Q235,Num=5,Len=300,Width=150,Thick=10",
                                   "加劲:stiffener:B=2,A=1",
                               }));
    // Starting at -1 tells a written 0 from an untouched variable. The lookup below sets 0 even
    // when it returns false.
    int num = -1;
    EXPECT_TRUE(CInterItem::GetVarItemNumOfName(kNode, "端板", num));
    EXPECT_EQ(num, 5);
    EXPECT_FALSE(CInterItem::GetVarItemNumOfName(kNode, "加劲", num));  // no "Num"
    EXPECT_EQ(num, 0);
    EXPECT_FALSE(CInterItem::GetVarItemNumOfName(kNode, "连杆", num));
}

TEST_F(NodeVars, AVariableNeitherDefinesIsReportedAndLeftOut) {
    CNodeTypeDesc definition;
    // Thick is missing here and has no default under this kind either. Num is present but empty,
    // which counts as defined, so it is neither filled in nor reported.
    AddVarItem(definition, "板", "plate", {"Name=PL", "Material=Q345", "Num=", "Len=1", "Width=2"});
    ASSERT_TRUE(CInterItem::ChangeNodeTypeDesc(kHinge, &definition, "2\\6\\3"));
    // The missing variable does not fail the call; it gives one message and the item is stored
    // without it. The assertion also guards the access to Requests()[0] below.
    ASSERT_EQ(messages.Texts(), (std::vector<std::string>{"steelsysatt文件出错，未找到变量Thick的定义"}));
    EXPECT_EQ(messages.Requests()[0].caption, "Error");
    EXPECT_EQ(VarItems(kHinge), (std::vector<std::string>{"板:plate:Name=PL,Material=Q345,Num=,Len=1,Width=2"}));
    int num = -1;
    EXPECT_TRUE(CInterItem::GetVarItemNumOfName(kHinge, "板", num));  // an empty count reads 0
    EXPECT_EQ(num, 0);
}

TEST_F(NodeVars, AnEmptyDefinitionTakesTheKindsDefaultsUnlessTheKindHasNone) {
    CNodeTypeDesc empty;
    // With no items in the definition, the kind's default items are taken whole, with their
    // variables.
    ASSERT_TRUE(CInterItem::ChangeNodeTypeDesc(kNode, &empty, "2\\6\\2"));
    EXPECT_EQ(VarItems(kNode), (std::vector<std::string>{
                                   "连接板:plate:Name=PL,Material=Q235,Num=2,Len=200,Width=100,Thick=10",
                                   "螺栓:boltgroup:Num=4,BoltDiam=20",
                               }));
    // A kind without defaults leaves the node with no variable items at all: those from the
    // previous call are removed, not kept.
    ASSERT_TRUE(CInterItem::ChangeNodeTypeDesc(kNode, &empty, "2\\2\\6\\2\\3"));
    EXPECT_TRUE(VarItems(kNode).empty());

    EXPECT_FALSE(CInterItem::ChangeNodeTypeDesc(kNode, nullptr, ""));
    EXPECT_FALSE(CInterItem::ChangeNodeTypeDesc("钢结构\\框架节点\\梁柱节点\\JD-9", &empty, ""));
}

TEST_F(NodeVars, VariableItemsAreListedLiveAndAppended) {
    AcArray<CVarItemDesc*> items;
    ASSERT_TRUE(CInterItem::GetVarItemDescArray(kNode, items));
    // The second call into the same array appends, so two items become four. Entries 0 and 2 are
    // the same pointer, which shows that the store's objects are listed and not copies.
    ASSERT_TRUE(CInterItem::GetVarItemDescArray(kNode, items));
    EXPECT_EQ(items.length(), 4);
    EXPECT_EQ(items[0], items[2]);
    // An existing node without variable items succeeds and adds nothing, while a missing node
    // fails. The length stays 4 in both cases.
    EXPECT_TRUE(CInterItem::GetVarItemDescArray(kHinge, items));
    EXPECT_FALSE(CInterItem::GetVarItemDescArray("钢结构\\框架节点\\梁柱节点\\JD-9", items));
    EXPECT_EQ(items.length(), 4);
    int num = -1;
    EXPECT_TRUE(CInterItem::GetVarItemNumOfName(kNode, "连接板", num));
    EXPECT_EQ(num, 3);
}

}  // namespace
