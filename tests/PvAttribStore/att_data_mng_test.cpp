// The manager: the file, the bill and rate settings it carries, items by path.
#include <filesystem>

#include "mfc/file.h"
#include "store_fixture.h"

namespace {

using pv::test::StoreTest;

using AttDataMng = StoreTest;

// The fixture has already opened the store, so the first block checks what that has put into
// ComPar, the shared settings object.
TEST_F(AttDataMng, OpeningFillsComParAndSavingStampsTheVersion) {
    EXPECT_EQ(ComPar.QdFile, "清单库.mdb");
    EXPECT_EQ(ComPar.QdCode, "GB2003");
    EXPECT_EQ(ComPar.DeFile, "定额库.mdb");
    EXPECT_EQ(ComPar.DeCode, "DE2004");
    EXPECT_EQ(ComPar.QdDeMode, 0);
    EXPECT_EQ(ComPar.CreateVer, "AZ 0.9");
    EXPECT_EQ(ComPar.DeFile_De, "定额库2.mdb");
    EXPECT_EQ(ComPar.DeCode_De, "DE2008");

    ComPar.QdCode = "GB2013";
    ComPar.QdDeMode = 1;
    // The two changed settings can survive this only by way of the file, since opening fills
    // ComPar again. CreateVer was not set here and still differs, so it is the save that replaces
    // it.
    Reopen();
    EXPECT_EQ(ComPar.QdCode, "GB2013");
    EXPECT_EQ(ComPar.QdDeMode, 1);
    EXPECT_EQ(ComPar.CreateVer, "AZ 1.0.0");  // the installation's upgrade version, pvinfo.ini lacking
}

TEST_F(AttDataMng, SettingsTheFileLacksReadEmpty) {
    // This file carries a single setting and no data node.
    const std::string path = dir.Write("bare.xml",
                                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<工程属性 classtype=\"3_0\" nodename=\"工程属性\" 清单编号=\"Q1\"/>\n");
    // Values left from a store opened before must not show through: an absent setting is reset to
    // 0 or to an empty text.
    ComPar.QdDeMode = 1;
    ComPar.DeCode = "left over";
    ASSERT_TRUE(CIAttDataFile::Open(path.c_str()));
    EXPECT_EQ(ComPar.QdCode, "Q1");
    EXPECT_EQ(ComPar.QdDeMode, 0);
    EXPECT_EQ(ComPar.DeCode, "");
    EXPECT_EQ(CAttDataMng::instance()->GetDataNode(), nullptr);
    // Without a data node the lookup finds nothing and gives null.
    EXPECT_EQ(CInterItem::GetDataItem("钢结构\\梁\\主梁\\GL-1"), nullptr);
}

// Names have to match exactly, including case. GetDataItem answers only for items, while
// GetAttItem also returns folders. A path that ends in a backslash has an empty last name and
// finds nothing.
TEST_F(AttDataMng, ItemsAreFoundByNamePath) {
    CAttDataMng& store = *CAttDataMng::instance();
    ASSERT_NE(store.GetDataItem("钢结构\\梁\\主梁\\GL-1"), nullptr);
    EXPECT_EQ(store.GetDataItem("钢结构\\梁\\主梁\\GL-1")->GetNodeName(), "GL-1");
    EXPECT_EQ(store.GetDataItem("钢结构\\梁\\主梁\\加腋"), nullptr);  // a folder
    EXPECT_EQ(store.GetDataItem("钢结构\\梁\\主梁\\"), nullptr);
    EXPECT_EQ(store.GetDataItem("钢结构\\梁\\主梁\\gl-1"), nullptr);
    EXPECT_NE(store.GetAttItem("钢结构\\梁\\主梁\\加腋"), nullptr);

    // An item directly under the data node, and the first of two of one name.
    CAttDataNode* data = store.GetDataNode();
    auto* first = new CAttDataItem;
    first->SetNodeName("顶层");
    auto* second = new CAttDataItem;
    second->SetNodeName("顶层");
    ASSERT_TRUE(data->Add(first));
    ASSERT_TRUE(data->Add(second));
    // Add accepts a second item of the same name, and the lookup by path then keeps giving the one
    // added first.
    EXPECT_EQ(store.GetDataItem("顶层"), first);
}

TEST_F(AttDataMng, ALookupFollowsEveryChangeOfTheTree) {
    // Each lookup is asked once before the change, so that an answer kept from it
    // would show.
    CAttDataMng& store = *CAttDataMng::instance();
    CAttDataItem* beam = store.GetDataItem("钢结构\\梁\\主梁\\GL-1");
    ASSERT_NE(beam, nullptr);
    ASSERT_EQ(store.GetDataItem("钢结构\\梁\\主梁\\GL-2"), nullptr);

    // Renaming an item moves it to another path at once: the old path must give null and the new
    // one the same object.
    beam->SetNodeName("GL-2");
    EXPECT_EQ(store.GetDataItem("钢结构\\梁\\主梁\\GL-1"), nullptr);
    EXPECT_EQ(store.GetDataItem("钢结构\\梁\\主梁\\GL-2"), beam);

    // A new item of the old name, then the renamed one removed.
    auto* added = new CAttDataItem;
    added->SetNodeName("GL-1");
    ASSERT_TRUE(beam->GetParent()->Add(added));
    EXPECT_EQ(store.GetDataItem("钢结构\\梁\\主梁\\GL-1"), added);
    // Delete wants the full path, which GetFullPath makes from the path below the data node. The
    // pointer beam is not used after this.
    ASSERT_TRUE(store.GetTopXML()->Delete(store.GetFullPath("钢结构\\梁\\主梁\\GL-2")));
    EXPECT_EQ(store.GetDataItem("钢结构\\梁\\主梁\\GL-2"), nullptr);

    // Reading the file again gives the item read.
    Reopen();
    // The item is looked up anew, since pointers taken before the file was read again belong to
    // the earlier tree.
    CAttDataItem* read = store.GetDataItem("钢结构\\梁\\主梁\\GL-1");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetParent()->GetParent()->GetNodeName(), "梁");
}

TEST_F(AttDataMng, AllItemsOfAFolderDepthFirst) {
    CStringArray paths;
    // An element present beforehand shows that GetAllItem appends to the array and does not clear
    // it.
    paths.Add("kept");
    // GetAttItem may return a folder or an item, and only a folder can be asked for its contents;
    // for anything else the cast gives null.
    auto* folder = dynamic_cast<pv::attribstore::CMyComposite*>(CAttDataMng::instance()->GetAttItem("钢结构\\梁"));
    ASSERT_NE(folder, nullptr);
    // The first argument takes the place of the folder's own path, so the results start with "P"
    // and go on below 梁. Folders are not listed themselves: 加腋 shows only as part of the path of
    // JY-1.
    ASSERT_TRUE(folder->GetAllItem("P", paths));
    ASSERT_EQ(paths.GetSize(), 3);
    EXPECT_EQ(paths[1], "P\\主梁\\GL-1");
    EXPECT_EQ(paths[2], "P\\主梁\\加腋\\JY-1");
}

TEST_F(AttDataMng, SaveOfAReadOnlyFileSucceeds) {
    std::filesystem::permissions(storePath, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    ASSERT_TRUE(CIAttDataFile::Save());
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(storePath.c_str(), status));
    // Save has removed the read-only attribute for good, and without asking the user.
    EXPECT_EQ(status.m_attribute & CFile::readOnly, 0);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(AttDataMng, FailedWritesShowTheirPath) {
    // The folder "missing" does not exist, so the file can be neither written nor read there.
    const std::string target = (dir.path() / "missing" / "x.xml").string();
    EXPECT_FALSE(CIAttDataFile::SaveAs(target.c_str()));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "保存" + target + "失败!");
    EXPECT_EQ(messages.Requests()[0].caption, "Parvexsoft");

    // A file that cannot be read is named; its path is remembered all the same.
    EXPECT_FALSE(CIAttDataFile::Open(target.c_str()));
    ASSERT_EQ(messages.Texts().size(), 2u);
    // A match at position 0 means that the message begins with this text; the reason that follows
    // is left open.
    EXPECT_EQ(messages.Texts()[1].rfind("属性库文件" + target + "不能读入：", 0), 0u) << messages.Texts()[1];
    // Save goes to the path kept from the failed Open, so it fails as well and shows a third
    // message.
    EXPECT_FALSE(CIAttDataFile::Save());
    EXPECT_EQ(messages.Texts().size(), 3u);
}

TEST_F(AttDataMng, SaveBeforeAnyOpenFailsSilently) {
    // Dropping the manager also drops the path it remembered. The next instance has no file to
    // save to, and Save then fails without the message that a failed write would show.
    CAttDataMng::DeleteInst();
    EXPECT_FALSE(CIAttDataFile::Save());
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(CAttDataMng::instance()->GetDataNode(), nullptr);
}

}  // namespace
