/*
 * Drives the XML reader through files written to a temporary folder. Load comes first, EnterRoot
 * then puts a cursor on the root element, EnterChild and GoUp move it, and attributes are read and
 * set on the element it stands on. Since the cursor itself is not visible, the tests tell its
 * position from attribute values. The last tests save a changed tree and check both the bytes on
 * disk and what a second tree reads from them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "XmlTreeReader/XMLTree.h"
#include "temp_dir.h"
#include "win32/codepage.h"

namespace {

using pv::codepage::Utf8ToGbk;

// The raw pointer is wrapped at once, so a test that stops at a failed ASSERT still frees the
// tree.
std::unique_ptr<IXMLTree> NewTree() {
    IXMLTree* tree = nullptr;
    EXPECT_TRUE(CXMLTreeCreator::Allocate(tree));
    return std::unique_ptr<IXMLTree>(tree);
}

// GetAttr leaves the target alone when the attribute is missing, so the marker tells a missing
// attribute from an empty one.
CString Attr(IXMLTree& tree, const char* name) {
    CString value = "<none>";
    tree.GetAttr(name, value);
    return value;
}

// Note stands between the two records so that an index among children of one name differs from the
// position among all: BOLT is Record 1 but the third child.
constexpr const char* kRecords =
    "<RecordType version=\"1.0\">"
    "<Record Type=\"STEEL\"><Item ID=\"RID_IDX\" Name=\"序号\"/><Item ID=\"RID_MAT\" Name=\"材质\"/></Record>"
    "<Note/>"
    "<Record Type=\"BOLT\"><Item ID=\"RID_DIA\" Name=\"直径\"/></Record>"
    "</RecordType>";

TEST(XmlTreeReader, WalksChildrenByNameAndCountsThem) {
    pv::test::TempDir dir;
    auto tree = NewTree();
    ASSERT_TRUE(tree->Load(dir.Write("r.xml", kRecords).c_str()));
    ASSERT_TRUE(tree->EnterRoot("RecordType"));
    EXPECT_EQ(Attr(*tree, "version"), "1.0");
    int all = 0, records = 0;
    tree->GetChildCount(all);
    tree->GetChildCount("Record", records);
    EXPECT_EQ(all, 3);
    EXPECT_EQ(records, 2);
    ASSERT_TRUE(tree->EnterChild("Record", 1));
    EXPECT_EQ(Attr(*tree, "Type"), "BOLT");
    ASSERT_TRUE(tree->EnterChild("Item", 0));
    EXPECT_EQ(Attr(*tree, "Name"), "直径");
    EXPECT_EQ(Attr(*tree, "Width"), "<none>");
    ASSERT_TRUE(tree->GoUp());
    ASSERT_TRUE(tree->GoUp());
    EXPECT_EQ(Attr(*tree, "version"), "1.0");
    EXPECT_FALSE(tree->GoUp()) << "the root has no parent element";
    EXPECT_EQ(Attr(*tree, "version"), "1.0");
}

// A step that cannot be taken leaves the cursor on the element it stood on.
TEST(XmlTreeReader, FailedStepsLeaveTheCursorWhereItWas) {
    pv::test::TempDir dir;
    auto tree = NewTree();
    ASSERT_TRUE(tree->Load(dir.Write("r.xml", kRecords).c_str()));
    EXPECT_FALSE(tree->EnterRoot("Other"));
    ASSERT_TRUE(tree->EnterRoot("RecordType"));
    ASSERT_TRUE(tree->EnterChild("Record", 0));
    // Record 0 has items 0 and 1, so 2 is just past the end; then come a negative index, an
    // unknown name, and a name in the wrong letter case.
    for (const auto& [name, index] : {std::pair{"Item", 2}, {"Item", -1}, {"Missing", 0}, {"item", 0}}) {
        EXPECT_FALSE(tree->EnterChild(name, index)) << name << " " << index;
        EXPECT_EQ(Attr(*tree, "Type"), "STEEL") << name << " " << index;
    }
    // Record exists, but not as the root. The refusal must not send the cursor back to the top
    // either.
    EXPECT_FALSE(tree->EnterRoot("Record"));
    EXPECT_EQ(Attr(*tree, "Type"), "STEEL");
}

// Children are found by name and index whatever the order they are asked for in:
// onwards, back, under another parent, of another name, after a failed step.
TEST(XmlTreeReader, EntersChildrenInAnyOrder) {
    pv::test::TempDir dir;
    auto tree = NewTree();
    ASSERT_TRUE(tree->Load(dir.Write("r.xml", kRecords).c_str()));
    ASSERT_TRUE(tree->EnterRoot("RecordType"));
    struct Walk {
        const char* child;  // ".." goes up
        int index;
        const char* attribute;
        const char* expected;  // nullptr: the step fails (and the cursor stays)
    };
    // Each row starts where the last successful one ended. After Record 1 and its item, the walk
    // returns to Record 0, whose items are counted from its own first child again.
    const Walk walk[] = {
        {"Record", 1, "Type", "BOLT"},  {"Item", 0, "Name", "直径"},    {"..", 0, "Type", "BOLT"},
        {"..", 0, "version", "1.0"},    {"Record", 0, "Type", "STEEL"}, {"Item", 1, "Name", "材质"},
        {"..", 0, "Type", "STEEL"},     {"Item", 0, "Name", "序号"},    {"..", 0, "Type", "STEEL"},
        {"Item", 2, "Type", nullptr},   {"Item", 1, "Name", "材质"},    {"..", 0, "Type", "STEEL"},
        {"..", 0, "version", "1.0"},    {"Note", 0, "Type", "<none>"},  {"..", 0, "version", "1.0"},
        {"Record", 2, "Type", nullptr}, {"Record", 1, "Type", "BOLT"},  {"..", 0, "version", "1.0"},
        {"Record", 0, "Type", "STEEL"},
    };
    int step = 0;
    for (const Walk& w : walk) {
        // The names are char pointers, so one side is made a string to compare texts, not
        // addresses.
        const bool moved = std::string(w.child) == ".." ? tree->GoUp() : tree->EnterChild(w.child, w.index);
        EXPECT_EQ(moved, w.expected != nullptr) << "step " << step;
        // A failed step is checked by the row after it: when Item 2 fails, Item 1 still finds 材质,
        // which is possible only from the STEEL record.
        if (w.expected) {
            EXPECT_EQ(Attr(*tree, w.attribute), w.expected) << "step " << step;
        }
        ++step;
    }
}

TEST(XmlTreeReader, RefusesWhatItCannotRead) {
    pv::test::TempDir dir;
    auto tree = NewTree();
    // In turn: no file, an element left open, an empty file, and a reference to a surrogate, which
    // is no XML character. None may leave a half-read tree behind, as the refusals of EnterRoot,
    // SetAttr and Save below confirm.
    EXPECT_FALSE(tree->Load(dir.File("missing.xml").c_str()));
    EXPECT_FALSE(tree->Load(dir.Write("cut.xml", "<a><b></a>").c_str()));
    EXPECT_FALSE(tree->Load(dir.Write("empty.xml", "").c_str()));
    EXPECT_FALSE(tree->Load(dir.Write("surrogate.xml", "<a v=\"&#xD800;\"/>").c_str()));
    EXPECT_FALSE(tree->EnterRoot("a"));
    EXPECT_FALSE(tree->SetAttr("x", "1"));
    EXPECT_FALSE(tree->Save(dir.File("out.xml").c_str())) << "nothing loaded, nothing to save";
    // The refused save must not have put a byte at that path.
    EXPECT_FALSE(pv::test::TempDir::Read(dir.File("out.xml")).size());
}

// A code page 936 file is read into UTF-8 texts and saved in code page 936 again, with
// the changed attribute; an attribute no file could hold is refused.
TEST(XmlTreeReader, SavesCodePage936FilesInCodePage936) {
    pv::test::TempDir dir;
    // The source text here is UTF-8, so it is converted first to give the file real code page 936
    // bytes.
    const std::string path = dir.Write(
        "ToolBar.xml",
        Utf8ToGbk("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<TOOLBAR><ITEM NAME=\"标准\" SHOW=\"1\"/></TOOLBAR>"));
    auto tree = NewTree();
    ASSERT_TRUE(tree->Load(path.c_str()));
    ASSERT_TRUE(tree->EnterRoot("TOOLBAR"));
    ASSERT_TRUE(tree->EnterChild("ITEM", 0));
    EXPECT_EQ(Attr(*tree, "NAME"), "标准");
    EXPECT_TRUE(tree->SetAttr("SHOW", "0"));
    // A name with a space and an empty name are not valid XML names.
    EXPECT_FALSE(tree->SetAttr("bad name", "1"));
    EXPECT_FALSE(tree->SetAttr("", "1"));
    ASSERT_TRUE(tree->Save(path.c_str()));

    // Looks at raw bytes, since reading through the tree would hide the encoding. The file came in
    // declaring GB2312 and goes out declaring GBK.
    const std::string saved = pv::test::TempDir::Read(path);
    EXPECT_NE(saved.find("encoding=\"GBK\""), std::string::npos);
    EXPECT_NE(saved.find(Utf8ToGbk("标准")), std::string::npos);
    auto again = NewTree();
    ASSERT_TRUE(again->Load(path.c_str()));
    ASSERT_TRUE(again->EnterRoot("TOOLBAR"));
    ASSERT_TRUE(again->EnterChild("ITEM", 0));
    EXPECT_EQ(Attr(*again, "SHOW"), "0");
    EXPECT_EQ(Attr(*again, "NAME"), "标准");
}

// Texts that code page 936 cannot hold are kept: the file is saved as UTF-8 instead.
TEST(XmlTreeReader, KeepsTextsCodePage936CannotHold) {
    pv::test::TempDir dir;
    const std::string path = dir.Write("a.xml", Utf8ToGbk("<?xml version=\"1.0\" encoding=\"GBK\"?><a n=\"钢\"/>"));
    auto tree = NewTree();
    ASSERT_TRUE(tree->Load(path.c_str()));
    ASSERT_TRUE(tree->EnterRoot("a"));
    ASSERT_TRUE(tree->SetAttr("e", "😀"));
    ASSERT_TRUE(tree->Save(path.c_str()));
    // The declaration has to change along with the bytes, or the next load would decode them
    // wrongly. The text that was there before is converted as well, which the second tree checks.
    EXPECT_NE(pv::test::TempDir::Read(path).find("encoding=\"UTF-8\""), std::string::npos);
    auto again = NewTree();
    ASSERT_TRUE(again->Load(path.c_str()));
    ASSERT_TRUE(again->EnterRoot("a"));
    EXPECT_EQ(Attr(*again, "e"), "😀");
    EXPECT_EQ(Attr(*again, "n"), "钢");
}

}  // namespace
