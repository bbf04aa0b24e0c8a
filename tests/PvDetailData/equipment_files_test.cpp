// Opening and saving equipment libraries, and the message a failed save shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "PvDetailData/PvDetailData.h"
#include "PvJointSchema/NodeTypeDesc.h"
#include "equipment_fixture.h"
#include "temp_dir.h"
#include "win32/message_box.h"
#include "win32/message_sink.h"

namespace {

// Edits go through CIEquipmentData into a copy of the fixture, and a separate CReadEqu then reads
// that copy. What it finds must therefore come from the file and not from the tree in memory.
TEST(EquipmentFiles, SavedEditsAreReadBack) {
    pv::test::TempDir dir;
    const CString path = dir.File("PvSteelEquipment.equ").c_str();
    // The test saves, and the fixture is shared by the other tests, so it works on a copy.
    std::filesystem::copy_file(equtest::FixturePath().str(), path.str());

    ASSERT_TRUE(CIEquipmentData::Open(path));
    ASSERT_EQ(CIEquipmentData::AddNewType("平台设备", "栏杆", EQUIPMENT::EquItem), "栏杆");
    ASSERT_EQ(CIEquipmentData::AddNewType("平台设备\\栏杆", "LG1", EQUIPMENT::EquRec), "LG1");
    ASSERT_TRUE(CIEquipmentData::SetEquState("平台设备\\栏杆", "1"));
    ASSERT_TRUE(CIEquipmentData::Save());

    CReadEqu reread;
    ASSERT_TRUE(reread.Open(path));
    EXPECT_EQ(reread.GetTopXML()->GetFileName(), path);
    // Each number picks a child by its index: 2 is 平台设备, the first 1 the new type 栏杆 and the last
    // 1 the new record LG1.
    EXPECT_EQ(reread.GetNamePath("2\\1\\1"), "设备库\\平台设备\\栏杆\\LG1");
    CXMLBase* type = reread.GetTopXML()->GetNodeItem("平台设备\\栏杆");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetRuntimeClass(), CEquipmentItem::GetThisClass());
    EXPECT_EQ(type->GetItemName(), "新类型");
    CString state;
    EXPECT_TRUE(type->GetAttText("Equtype", state));
    EXPECT_EQ(state, "1");
    // The rest of the library came through whole.
    CXMLBase* nodeType = reread.GetTopXML()->GetNodeItem(equtest::kRecordPath + "\\梁端节点");
    ASSERT_NE(nodeType, nullptr);
    EXPECT_TRUE(nodeType->IsKindOf(CNodeTypeDesc::GetThisClass()));
    EQUIPMENT::InfoStruct info;
    EXPECT_TRUE(reread.GetEquipmentInfo(equtest::kRecordPath, info));

    // A library held by its owner saves and deletes on its own tree.
    ASSERT_TRUE(reread.Delete("平台设备\\栏杆"));
    ASSERT_TRUE(reread.Save());
    // CIEquipmentData still holds the tree from before the deletion, so the file is opened again
    // to see it.
    ASSERT_TRUE(CIEquipmentData::Open(path));
    EXPECT_FALSE(CIEquipmentData::IsExistDir("平台设备\\栏杆"));
}

TEST(EquipmentFiles, AnOpenThatFailsEmptiesTheLibrary) {
    pv::test::TempDir dir;
    // The text breaks off inside the root tag, so this file exists but cannot be parsed, while the
    // other path has no file at all.
    const std::string malformed = dir.Write("broken.equ", "<?xml version=\"1.0\"?><设备库 classtype=\"4_0\"");
    for (const std::string& path : {dir.File("missing.equ"), malformed}) {
        SCOPED_TRACE(path);
        // A good library is loaded first in each round; otherwise an empty one after the failed
        // open would prove nothing.
        ASSERT_TRUE(CIEquipmentData::Open(equtest::FixturePath()));
        EXPECT_FALSE(CIEquipmentData::Open(CString(path)));
        EXPECT_FALSE(CIEquipmentData::IsExistDir(equtest::kTypePath));

        CReadEqu library;
        EXPECT_FALSE(library.Open(CString(path)));
        // The root node itself remains after a failed open, without children.
        EXPECT_EQ(library.GetBuild()->GetChildCount(), 0);
    }
}

// Node indexes name the gallery's files: a library whose equipment node has an index
// that is no plain number, or whose root has an index at all (it starts every index
// path), is refused whole, says which node, and no save writes over it.
TEST(EquipmentFiles, ANodeIndexThatIsNoNumberRefusesTheLibrary) {
    pv::test::TempDir dir;
    const std::string fixture = pv::test::TempDir::Read(equtest::FixturePath().str());
    const std::string type = "nodename=\"双梁吊车\" nodeindex=\"2\"";
    const std::string root = "nodename=\"设备库\" nodeindex=\"\"";
    // The replacement below needs both texts in the fixture. Should its wording change, the test
    // stops here instead of failing on a position that was not found.
    ASSERT_NE(fixture.find(type), std::string::npos);
    ASSERT_NE(fixture.find(root), std::string::npos);
    const struct {
        const std::string& node;
        const char* index;
        const char* said;
    } cases[] = {
        {type, "/../../elsewhere/main",
         "节点“设备库\\钢结构设备\\吊车\\双梁吊车”的编号“/../../elsewhere/main”不是数字"},
        {type, "", "节点“设备库\\钢结构设备\\吊车\\双梁吊车”的编号“”不是数字"},
        {type, "2a", "节点“设备库\\钢结构设备\\吊车\\双梁吊车”的编号“2a”不是数字"},
        {type, "-2", "节点“设备库\\钢结构设备\\吊车\\双梁吊车”的编号“-2”不是数字"},
        {root, "/../../elsewhere", "根节点“设备库”的编号“/../../elsewhere”不是空的"},
        {root, "0", "根节点“设备库”的编号“0”不是空的"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        std::string crafted = fixture;
        // Keeps the part up to the first blank, the nodename attribute, and puts a new nodeindex
        // behind it: nodename="双梁吊车" nodeindex="2" becomes nodename="双梁吊车" nodeindex="2a".
        const std::string name = c.node.substr(0, c.node.find(' '));
        crafted.replace(crafted.find(c.node), c.node.size(), name + " nodeindex=\"" + std::string(c.index) + "\"");
        const std::string path = dir.Write("PvSteelEquipment.equ", crafted);
        // Fills the library again so that the refused open has something to empty.
        ASSERT_TRUE(CIEquipmentData::Open(equtest::FixturePath()));
        EXPECT_FALSE(CIEquipmentData::Open(CString(path)));
        EXPECT_EQ(CIEquipmentData::GetOpenError(), c.said);
        EXPECT_FALSE(CIEquipmentData::IsExistDir(equtest::kTypePath));
        EXPECT_FALSE(CIEquipmentData::Save());
        // The file must still hold exactly the text written above, which shows that the refused
        // save did not touch it.
        EXPECT_EQ(pv::test::TempDir::Read(path), crafted);

        CReadEqu library;
        EXPECT_FALSE(library.Open(CString(path)));
        EXPECT_EQ(library.GetOpenError(), c.said);
        EXPECT_EQ(library.GetBuild()->GetChildCount(), 0);
    }
    // A successful open clears the message of the failed one before it.
    ASSERT_TRUE(CIEquipmentData::Open(equtest::FixturePath()));
    EXPECT_EQ(CIEquipmentData::GetOpenError(), "");
}

TEST(EquipmentFiles, SaveBeforeAnyOpenFailsSilently) {
    pv::ui::RecordingMessageSink messages;
    // The recorder takes the place of the real message box while the scope lives. It is declared
    // first and so outlives the scope that refers to it.
    pv::ui::ScopedMessageSink scope(messages);
    CReadEqu library;
    library.AddNewType("", "钢结构设备", EQUIPMENT::EquFold);
    // The library was filled by hand and has no path to save to, so the save fails and there is no
    // file a message could name.
    EXPECT_FALSE(library.Save());
    EXPECT_TRUE(messages.Requests().empty());
}

TEST(EquipmentFiles, AFailedSaveIsShownWithThePath) {
    pv::test::TempDir dir;
    // The folder does not exist, so no file can be written at this path.
    const CString unwritable = dir.File("no such folder/PvSteelEquipment.equ").c_str();
    const CString expectedText = CString("保存") + unwritable + "失败!";

    CReadEqu opened;
    // Both libraries hold a good tree, so the path is what makes the SaveAs calls fail.
    ASSERT_TRUE(opened.Open(equtest::FixturePath()));
    ASSERT_TRUE(CIEquipmentData::Open(equtest::FixturePath()));

    struct Case {
        const char* name;
        std::function<bool()> save;
    };
    // The order matters: the last case makes CIEquipmentData open the unwritable path, which
    // empties it, so its SaveAs case has to come before. The lambdas refer to locals of this test
    // and must not outlive it.
    const Case cases[] = {
        {"CIEquipmentData::SaveAs", [&] { return CIEquipmentData::SaveAs(unwritable); }},
        {"CReadEqu::SaveAs", [&] { return opened.SaveAs(unwritable); }},
        {"CIEquipmentData::Save",
         [&] {
             CIEquipmentData::Open(unwritable);  // remembers the path it could not read
             return CIEquipmentData::Save();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pv::ui::RecordingMessageSink messages;
        pv::ui::ScopedMessageSink scope(messages);
        EXPECT_FALSE(c.save());
        const std::vector<pv::ui::MessageRequest> boxes = messages.Requests();
        // Exactly one box may appear for each failure; the assertion also guards the access to the
        // first element below.
        ASSERT_EQ(boxes.size(), 1u);
        const pv::ui::MessageRequest& box = boxes[0];
        EXPECT_EQ(box.text, expectedText.str());
        EXPECT_EQ(box.caption, "Parvexsoft");
        EXPECT_EQ(box.type, MB_ICONWARNING | MB_TASKMODAL | MB_SETFOREGROUND);
    }
}

}  // namespace
