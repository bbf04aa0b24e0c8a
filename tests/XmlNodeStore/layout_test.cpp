// What a document looks like on disk, and that every attribute name and value
// comes back as it was.

#include <gtest/gtest.h>

#include <string>

#include "XmlNodeStore/XmlNodeStore.h"
#include "temp_dir.h"
#include "test_classes.h"

namespace {

using xmltest::CTestFolder;
using xmltest::CTestRoot;

class LayoutTest : public ::testing::Test {
protected:
    // Saves the root and reads the file back into a fresh root.
    std::string RoundTrip() {
        const std::string path = dir.File("layout.xml");
        EXPECT_TRUE(document.SaveXMLData(path.c_str())) << document.GetLastErrorText().GetString();
        EXPECT_TRUE(reader.InitXMLData(path.c_str())) << reader.GetLastErrorText().GetString();
        return pv::test::TempDir::Read(path);
    }

    pv::test::TempDir dir;
    CTestRoot root;
    CTopXML document{&root};
    CTestRoot loaded;
    CTopXML reader{&loaded};
};

// A reader that knows nothing of the store finds the root element by the root's
// name and the members as its attributes.
TEST_F(LayoutTest, TheRootElementIsNamedAfterTheRootAndCarriesItsMembers) {
    root.SetNodeName("工程数据");
    root.m_nVersion = 16;
    const std::string text = RoundTrip();
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u) << text;
    EXPECT_NE(
        text.find("<工程数据 classtype=\"T_0\" nodename=\"工程数据\" nodeindex=\"\" itemname=\"\" Version=\"16\""),
        std::string::npos)
        << text;
}

TEST_F(LayoutTest, NodeNamesThatAreNoElementNamesUseAFixedTag) {
    const char* names[] = {"1楼", "a b", "", "xml数据", "a:b", "钢结构"};
    for (const char* name : names) {
        auto* folder = new CTestFolder;
        folder->SetNodeName(name);
        root.Add(folder);
    }
    const std::string text = RoundTrip();
    EXPECT_NE(text.find("<node classtype=\"T_1\" nodename=\"1楼\""), std::string::npos) << text;
    EXPECT_NE(text.find("<node classtype=\"T_1\" nodename=\"a:b\""), std::string::npos) << text;
    EXPECT_NE(text.find("<钢结构 classtype=\"T_1\""), std::string::npos) << text;
    ASSERT_EQ(loaded.GetChildCount(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(loaded.GetChildAt(i)->GetNodeName(), names[i]);
}

TEST_F(LayoutTest, EveryAttributeNameAndValueRoundTripsInOrder) {
    // Names that cannot stand as XML attribute names, reserved names, repeats,
    // texts that look like the coded form, and bytes that are not UTF-8.
    const char* nameValues[] = {
        "Att0",
        "a@b@c",
        "1st",
        "starts with a digit",
        "",
        "empty name",
        "a b",
        "blank",
        "nodename",
        "reserved",
        "classtype",
        "reserved too",
        "xmlns",
        "reserved by XML",
        "a:b",
        "namespace prefix",
        "_x.41",
        "looks coded",
        "长度",
        "6000",
        "Att0",
        "repeated",
        "Att0",
        "repeated again",
        "quote",
        "\"<&>'",
        "lines",
        "one\ntwo\tthree\r",
        "itemvalue",
        "",
        // An overlong UTF-8 form, as a coded name read from a file may give.
        "\xE0\x9D\x90",
        "not UTF-8",
    };
    CStringArray written;
    for (const char* text : nameValues) written.Add(text);
    root.SetItemVal("值");
    root.SetDataList(written);

    RoundTrip();
    written.Add("Version");  // the root's member, added when it was saved
    written.Add("1");
    CStringArray read;
    loaded.GetDataList(read);
    ASSERT_EQ(read.GetSize(), written.GetSize());
    for (INT_PTR i = 0; i < written.GetSize(); ++i) EXPECT_EQ(read[i], written[i]) << "entry " << i;
    EXPECT_EQ(loaded.GetItemVal(), "值");
}

}  // namespace
