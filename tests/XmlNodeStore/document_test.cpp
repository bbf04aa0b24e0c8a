// Documents: save and reload a tree of registered classes, find nodes by path,
// read files in their declared encoding, and fail cleanly.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "XmlNodeStore/XmlNodeStore.h"
#include "temp_dir.h"
#include "test_classes.h"
#include "win32/codepage.h"

namespace {

using xmltest::CTestFolder;
using xmltest::CTestItem;
using xmltest::CTestRoot;

// The node comes back as a bare pointer that nobody here deletes; every use hands it to a parent
// through Add or AddItem. An index left at "" is filled in when the node is added, so a caller
// passes one only to fix the number itself.
template <class T>
T* Make(const char* name, const char* index = "") {
    auto* node = new T;
    node->SetNodeName(name);
    node->SetNodeIndex(index);
    return node;
}

// 工程数据 (unindexed root) > 钢结构 [1] > 梁 [2] > 主梁, 次梁 (indexed on Add); 建筑 [3]
class DocumentTest : public ::testing::Test {
protected:
    // The two leaves get no index of their own and are numbered in the order they are added: 主梁
    // becomes 1 and 次梁 becomes 2, which gives 主梁 the index path 1\2\1 used below. Adding them the
    // other way round would break those paths.
    DocumentTest() {
        root.SetNodeName("工程数据");
        root.m_nVersion = 7;
        auto* steel = Make<CTestFolder>("钢结构", "1");
        auto* beams = Make<CTestFolder>("梁", "2");
        auto* main = Make<CTestItem>("主梁");
        main->m_strGrade = "Q345";
        main->m_dLength = 6000.5;
        beams->Add(main);
        beams->Add(Make<CTestItem>("次梁"));
        steel->Add(beams);
        root.Add(steel);
        root.Add(Make<CTestFolder>("建筑", "3"));
    }

    // Writes to the same tree.xml on every call, replacing the earlier one. A failed save is
    // reported but does not stop the test, so the path is returned either way.
    std::string Save() {
        const std::string path = dir.File("tree.xml");
        EXPECT_TRUE(document.SaveXMLData(path.c_str())) << document.GetLastErrorText().GetString();
        return path;
    }

    pv::test::TempDir dir;
    CTestRoot root;
    // Takes the address of root, so root must be declared before it; members are destroyed in
    // reverse order, which keeps root alive as long as the document.
    CTopXML document{&root};
};

TEST_F(DocumentTest, ReloadsTheTreeWithItsClassesAndMembers) {
    const std::string path = Save();

    // This root is given neither name nor version, so the values checked below can only have come
    // from the file.
    CTestRoot loaded;
    CTopXML reader(&loaded);
    ASSERT_TRUE(reader.InitXMLData(path.c_str())) << reader.GetLastErrorText().GetString();
    EXPECT_EQ(reader.GetFileName(), path.c_str());
    EXPECT_EQ(loaded.m_nVersion, 7);
    EXPECT_EQ(loaded.GetNodeName(), "工程数据");
    ASSERT_EQ(loaded.GetChildCount(), 2);

    CXMLBase* beams = reader.GetNodeItem("钢结构\\梁");
    ASSERT_NE(beams, nullptr);
    EXPECT_TRUE(beams->IsKindOf(CTestFolder::GetThisClass()));
    EXPECT_EQ(beams->GetItemName(), "文件夹");
    EXPECT_EQ(beams->GetFoldType(), 1);

    // The cast gives null for a node of another class as well as for a path that leads nowhere, so
    // the assertion below covers both the lookup and the class created on loading.
    auto* main = DYNAMIC_DOWNCAST(CTestItem, reader.GetNodeItem("钢结构\\梁\\主梁"));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->m_strGrade, "Q345");
    EXPECT_DOUBLE_EQ(main->m_dLength, 6000.5);
    EXPECT_EQ(main->GetItemName(), "构件");
    // Make left this index empty; the number given by Add was saved with the node and read back.
    EXPECT_EQ(main->GetNodeIndex(), "1");
    EXPECT_EQ(reader.GetNodeItem("钢结构\\梁\\次梁")->GetNodeIndex(), "2");
}

// GetDir and GetDirIndex start at the root and leave out an empty root component;
// lookups take a path with or without the root's component.
TEST_F(DocumentTest, PathsIncludeTheRootAndLookupsAcceptBothForms) {
    CXMLBase* main = document.GetNodeItem("钢结构\\梁\\主梁");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetDir(), "工程数据\\钢结构\\梁\\主梁");
    EXPECT_EQ(main->GetDirIndex(), "1\\2\\1");
    // The argument is appended as one more component; no child of that name has to exist.
    EXPECT_EQ(main->GetDir("x"), "工程数据\\钢结构\\梁\\主梁\\x");
    EXPECT_EQ(root.GetDir(), "工程数据");
    EXPECT_EQ(root.GetDirIndex(), "");

    struct Case {
        const char* path;
        bool byName;
        CXMLBase* expected;
    };
    // A false second member makes the lookup go by index instead of by name. Matching starts at
    // the top of the tree: 梁\主梁 finds nothing because 梁 lies below 钢结构, not directly below the
    // root. A trailing backslash is not ignored either, so that path gives null although the node
    // before it exists.
    const Case cases[] = {
        {"钢结构\\梁\\主梁", true, main},
        {"工程数据\\钢结构\\梁\\主梁", true, main},
        {"1\\2\\1", false, main},
        {"", true, &root},
        {"工程数据", true, &root},
        {"钢结构\\梁\\边梁", true, nullptr},
        {"梁\\主梁", true, nullptr},
        {"1\\2\\9", false, nullptr},
        {"钢结构\\梁\\主梁\\", true, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(document.GetNodeItem(c.path, c.byName), c.expected) << c.path;

    // Whatever GetDir and GetDirIndex give leads back to the node.
    EXPECT_EQ(document.GetNodeItem(main->GetDir()), main);
    EXPECT_EQ(document.GetNodeItem(main->GetDirIndex(), false), main);

    // A root with an index puts it at the front of index paths; both forms resolve.
    root.SetNodeIndex("0");
    // Index paths follow the current indexes: setting one on the root changes the path of a node
    // three levels down at once, from 1\2\1 to 0\1\2\1.
    EXPECT_EQ(main->GetDirIndex(), "0\\1\\2\\1");
    EXPECT_EQ(document.GetNodeItem("0\\1\\2\\1", false), main);
    EXPECT_EQ(document.GetNodeItem("1\\2\\1", false), main);
}

TEST_F(DocumentTest, AChildNamedLikeTheRootIsReachedBothWays) {
    // The root-less reading is tried after the rooted one.
    auto* twin = Make<CTestFolder>("工程数据", "9");
    twin->Add(Make<CTestItem>("柱"));
    root.Add(twin);
    EXPECT_EQ(document.GetNodeItem("工程数据\\工程数据\\柱"), twin->GetChildAt(0));
    // Read as a rooted path, this asks for 柱 directly below the root, where there is none. Read
    // without the root, 工程数据 is the twin and 柱 is its child. The next path already succeeds in the
    // rooted reading, so the twin does not hide the root's own children.
    EXPECT_EQ(document.GetNodeItem("工程数据\\柱"), twin->GetChildAt(0));
    EXPECT_EQ(document.GetNodeItem("工程数据\\钢结构"), root.GetChildAt(0));
}

// Loads a file with foreign content, saves it and checks a second load, so anything dropped on
// either pass shows up. Z_9 belongs to no registered class: its node becomes a plain CXMLComposite
// that still writes Z_9 back, and the T_2 node inside it gets its proper class.
TEST_F(DocumentTest, UnknownAttributesAndClassesSurviveLoadAndSave) {
    const std::string path =
        dir.Write("foreign.xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<工程数据 classtype=\"T_0\" nodename=\"工程数据\" Version=\"5\" Colour=\"3\">"
                  "<x classtype=\"T_2\" nodename=\"主梁\" nodeindex=\"4\" Remark=\"新\" Grade=\"Q235\"/>"
                  "<y classtype=\"Z_9\" nodename=\"外来\" Extra=\"1\">"
                  "<z classtype=\"T_2\" nodename=\"内\" Length=\"12\"/></y>"
                  "</工程数据>");
    ASSERT_TRUE(document.InitXMLData(path.c_str())) << document.GetLastErrorText().GetString();
    const std::string resaved = dir.File("resaved.xml");
    ASSERT_TRUE(document.SaveXMLData(resaved.c_str()));

    CTestRoot loaded;
    CTopXML reader(&loaded);
    ASSERT_TRUE(reader.InitXMLData(resaved.c_str()));
    CString value;
    EXPECT_TRUE(loaded.GetAttText("Colour", value));
    EXPECT_EQ(value, "3");
    EXPECT_EQ(loaded.m_nVersion, 5);

    CXMLBase* item = reader.GetNodeItem("主梁");
    ASSERT_NE(item, nullptr);
    // The list alternates names and values, so six entries are three attributes. Length was not in
    // the file for this node; the save added it after Remark and Grade. The class, name and index
    // of the node are not part of the list.
    CStringArray dataList;
    item->GetDataList(dataList);
    // The unmapped attribute keeps its place; the members are written where they stood.
    ASSERT_EQ(dataList.GetSize(), 6);
    EXPECT_EQ(dataList[0], "Remark");
    EXPECT_EQ(dataList[1], "新");
    EXPECT_EQ(dataList[2], "Grade");
    EXPECT_EQ(dataList[4], "Length");

    CXMLBase* foreign = reader.GetNodeItem("外来");
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(foreign->GetRuntimeClass(), RUNTIME_CLASS(CXMLComposite));
    EXPECT_TRUE(foreign->GetAttText("Extra", value));
    EXPECT_TRUE(reader.GetNodeItem("外来\\内")->IsKindOf(CTestItem::GetThisClass()));
    EXPECT_NE(pv::test::TempDir::Read(resaved).find("classtype=\"Z_9\""), std::string::npos);
}

// The text is UTF-8 in this source and is converted for the GBK cases, attribute name 备注 included.
// Without a declaration the bytes are taken as GBK, unless a UTF-8 byte order mark comes first.
TEST_F(DocumentTest, ReadsTheDeclaredEncoding) {
    const std::string body =
        "<工程数据 classtype=\"T_0\" nodename=\"工程数据\" Version=\"3\">"
        "<钢结构 classtype=\"T_1\" nodename=\"钢结构\" nodeindex=\"1\" 备注=\"主梁、次梁\"/></工程数据>";
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"gbk.xml", pv::codepage::Utf8ToGbk("<?xml version=\"1.0\" encoding=\"GBK\"?>\n" + body)},
        {"gb2312.xml", pv::codepage::Utf8ToGbk("<?xml version='1.0' encoding='gb2312'?>\n" + body)},
        {"undeclared-gbk.xml", pv::codepage::Utf8ToGbk(body)},
        {"utf8.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body},
        {"utf8-bom.xml", "\xEF\xBB\xBF" + body},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Write(c.name, c.bytes);
        ASSERT_TRUE(document.InitXMLData(path.c_str())) << document.GetLastErrorText().GetString();
        EXPECT_EQ(root.m_nVersion, 3);
        CXMLBase* steel = document.GetNodeItem("钢结构");
        ASSERT_NE(steel, nullptr);
        CString remark;
        EXPECT_TRUE(steel->GetAttText("备注", remark));
        EXPECT_EQ(remark, "主梁、次梁");
    }
}

TEST_F(DocumentTest, AFailedReadLeavesAnEmptyUsableRoot) {
    struct Case {
        const char* name;
        const char* bytes;  // null: no file
    };
    // Deeper than any document of the suite: each level would indent every line below it.
    std::string tooDeep;
    // Levels 0 to 1000 make 1001 nested elements, each closed again by the next loop, so the file
    // is not refused for a missing end tag.
    for (int level = 0; level <= 1000; ++level) tooDeep += "<a>";
    for (int level = 0; level <= 1000; ++level) tooDeep += "</a>";
    // The last entry points into tooDeep, which must not change or go out of scope while the cases
    // run.
    const Case cases[] = {
        {"missing.xml", nullptr},
        {"truncated.xml", "<工程数据 classtype=\"T_0\"><钢结构 classtype=\"T_1\">"},
        {"empty.xml", ""},
        {"unknown-encoding.xml", "<?xml version=\"1.0\" encoding=\"EBCDIC-CP-US\"?><a/>"},
        // A reference to a surrogate would be saved as bytes that are not UTF-8.
        {"surrogate.xml", "<工程数据 classtype=\"T_0\" Version=\"&#xD800;\"/>"},
        {"surrogate-text.xml", "<工程数据 classtype=\"T_0\">&#xDFFF;</工程数据>"},
        {"too-deep.xml", tooDeep.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestRoot fresh;
        fresh.SetNodeName("工程数据");
        CTopXML reader(&fresh);
        // A good tree is loaded first, so the empty root found after the failed read shows that
        // the old children and attributes were cleared. Only the node name set above stays.
        ASSERT_TRUE(reader.InitXMLData(Save().c_str()));
        const std::string path = c.bytes ? dir.Write(c.name, c.bytes) : dir.File(c.name);

        EXPECT_FALSE(reader.InitXMLData(path.c_str()));
        EXPECT_FALSE(reader.GetLastErrorText().IsEmpty());
        EXPECT_EQ(reader.GetFileName(), path.c_str());
        EXPECT_EQ(fresh.GetChildCount(), 0);
        CString version;
        EXPECT_FALSE(fresh.GetAttText("Version", version));
        EXPECT_EQ(fresh.GetNodeName(), "工程数据");
        EXPECT_TRUE(reader.AddItem("工程数据", Make<CTestFolder>("新")));
        // Saving under another name works after a failed read, but does not lift the refusal for
        // the path that failed, which is tried next.
        EXPECT_TRUE(reader.SaveXMLData(dir.File("after.xml").c_str()));

        // A file found but not read whole is never overwritten by the partial tree;
        // a missing one may be created.
        EXPECT_EQ(reader.SaveXMLData(path.c_str()), c.bytes == nullptr);
        if (c.bytes) {
            EXPECT_EQ(pv::test::TempDir::Read(path), c.bytes);
        }
    }
}

// An element with two "classtype" attributes was read as one class and written back
// as the other: a repeated attribute makes the file malformed, and it is kept as it is.
TEST_F(DocumentTest, AnElementRepeatingAnAttributeIsRefused) {
    const std::string original = pv::test::TempDir::Read(PV_XMLNODESTORE_FIXTURES "/dup-classtype.xml");
    // Without this check an absent fixture would give an empty file, which is also refused, but
    // for another reason than the repeated attribute.
    ASSERT_FALSE(original.empty());
    const std::string path = dir.Write("dup-classtype.xml", original);

    EXPECT_FALSE(document.InitXMLData(path.c_str()));
    const std::string error = document.GetLastErrorText().GetString();
    EXPECT_NE(error.find("JD-2"), std::string::npos) << error;
    EXPECT_NE(error.find("classtype"), std::string::npos) << error;
    EXPECT_EQ(root.GetChildCount(), 0);
    EXPECT_FALSE(document.SaveXMLData(path.c_str()));
    EXPECT_EQ(pv::test::TempDir::Read(path), original);
}

// The second argument turns a missing file from an error into an empty document. The two children
// built by the fixture are removed all the same, and the path is remembered for a later save.
TEST_F(DocumentTest, AMissingFileMayStartAnEmptyDocument) {
    const std::string path = dir.File("new.xml");
    EXPECT_TRUE(document.InitXMLData(path.c_str(), true));
    EXPECT_EQ(root.GetChildCount(), 0);
    EXPECT_EQ(document.GetFileName(), path.c_str());
}

TEST_F(DocumentTest, ASecondReadReplacesTheTree) {
    const std::string first = Save();
    // The first file has to be written before this, while the root still holds 钢结构 and 建筑; the
    // second then holds 仅此 alone.
    root.RemoveAllChildren();
    root.Add(Make<CTestFolder>("仅此"));
    const std::string second = dir.File("second.xml");
    ASSERT_TRUE(document.SaveXMLData(second.c_str()));

    ASSERT_TRUE(document.InitXMLData(first.c_str()));
    // Nothing is cleared between the two reads. If the second one added to the tree, the root
    // would end up with three children instead of one.
    ASSERT_TRUE(document.InitXMLData(second.c_str()));
    ASSERT_EQ(root.GetChildCount(), 1);
    EXPECT_EQ(root.GetChildAt(0)->GetNodeName(), "仅此");
}

TEST_F(DocumentTest, AFailedSaveReportsAndLeavesNothingBehind) {
    EXPECT_FALSE(document.SaveXMLData(dir.File("no-such-folder/tree.xml").c_str()));
    EXPECT_FALSE(document.GetLastErrorText().IsEmpty());

    // A folder in the way cannot be replaced by the file.
    std::filesystem::create_directory(dir.File("occupied"));
    EXPECT_FALSE(document.SaveXMLData(dir.File("occupied").c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("occupied")));
    // Goes through the whole folder, so a partly written file would be found under whatever name
    // it was left.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "occupied") << "left behind: " << entry.path();
}

TEST_F(DocumentTest, SavingReplacesTheFileAndKeepsItsPermissions) {
    const std::string path = dir.Write("tree.xml", "old");
    // Set after the file is written, since it takes away write permission. The save must succeed
    // on a read-only file and leave the new one with the same two bits.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    ASSERT_TRUE(document.SaveXMLData(path.c_str()));
    EXPECT_NE(pv::test::TempDir::Read(path).find("主梁"), std::string::npos);
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
}

TEST_F(DocumentTest, FilePathsMayUseBackslashes) {
    const std::string native = dir.File("tree.xml");
    std::string windowsStyle = native;
    for (char& c : windowsStyle)
        if (c == '/') c = '\\';
    ASSERT_TRUE(document.SaveXMLData(windowsStyle.c_str()));
    CTestRoot loaded;
    CTopXML reader(&loaded);
    // Reading through the unchanged path proves that both spellings reach the same file. Where a
    // backslash is an ordinary character in file names, an untranslated path would have put the
    // document somewhere else.
    EXPECT_TRUE(reader.InitXMLData(native.c_str()));
    EXPECT_EQ(loaded.GetChildCount(), 2);
}

}  // namespace
