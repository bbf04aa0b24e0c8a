// Folder, speciality and display names of attribute paths, and their index paths
// through the system attribute tree.
#include <gtest/gtest.h>

#include "PvAttribPlus/ObjectAtt.h"
#include "PvAttribPlus/ObjectKind.h"
#include "fixtures.h"

namespace {

// The folder is the text before the last backslash, the speciality the text before the first, and
// the display name the text after the last. Without a backslash all three are the whole text. In
// "\GL-1" both cuts fall at position 0, so folder and speciality are empty. "Q0" is replaced by a
// wall folder for the first two but keeps its own display name.
TEST(ObjectAttPaths, FolderSpecialityAndDisplayNames) {
    const struct {
        const char* attPath;
        const char* detail;
        const char* speciality;
        const char* display;
    } cases[] = {
        {"钢结构\\梁\\主梁\\GL-1", "钢结构\\梁\\主梁", "钢结构", "GL-1"},
        {"Q0", "建筑\\墙体\\砼墙", "建筑", "Q0"},
        {"q0", "q0", "q0", "q0"},  // only "Q0" itself is the wall
        {"GL-1", "GL-1", "GL-1", "GL-1"},
        {"\\GL-1", "", "", "GL-1"},
        {"钢结构\\", "钢结构", "钢结构", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CIObjectAtt::getAttDetailPath(c.attPath), c.detail) << c.attPath;
        EXPECT_EQ(CIObjectAtt::getAttSpecPath(c.attPath), c.speciality) << c.attPath;
        EXPECT_EQ(CIObjectAtt::getDispName(c.attPath), c.display) << c.attPath;
    }
}

// A plain test of whether one text begins with the other. A caller who needs whole components has
// to see to the separator itself, since "2\11" counts as lying under "2\1". An empty prefix begins
// every path.
TEST(ObjectAttPaths, SubPathsCompareCharactersWithoutCaseOfLatinLetters) {
    const struct {
        const char* path;
        const char* prefix;
        bool sub;
    } cases[] = {
        {"1\\mcd\\qd", "1\\MCD", true}, {"1\\MCD", "1\\mcd\\qd", false},  // shorter than the prefix
        {"2\\11", "2\\1", true},  // characters, not components
        {"2\\1", "2\\1", true},         {"钢结构\\梁", "钢结构", true},  {"钢结构\\梁", "钢结", true},
        {"钢结构\\梁", "钢柱", false},  {"anything", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CIObjectAtt::IsSubPath(c.path, c.prefix), c.sub) << c.path << " / " << c.prefix;
}

using ObjectAttTreePaths = pv::test::SystemTreeTest;

// The last component is cut off before the lookup, so the item itself need not exist: "钢结构\GL-1"
// gives "2", the index of its folder. A folder that the tree does not know gives an empty text.
TEST_F(ObjectAttTreePaths, FolderIndexPathsComeFromTheSystemTree) {
    const struct {
        const char* attPath;
        const char* detailIndex;
        const char* specIndex;
    } cases[] = {
        {"钢结构\\梁\\主梁\\GL-1", "2\\1\\1", "2"},
        {"钢结构\\梁\\吊车梁\\DL-1", "2\\1\\11", "2"},
        {"钢结构\\柱\\钢柱\\GZ-1", "2\\2\\1", "2"},
        {"Q0", "1\\Q\\1", "1"},
        {"钢结构\\GL-1", "2", "2"},
        {"无此专业\\梁\\GL-1", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CIObjectAtt::getAttDetailIndex(c.attPath), c.detailIndex) << c.attPath;
        EXPECT_EQ(CIObjectAtt::getAttSpecIndex(c.attPath), c.specIndex) << c.attPath;
    }
}

TEST_F(ObjectAttTreePaths, DetailPathsDropTheTreesRoot) {
    const struct {
        const char* index;
        const char* detail;
    } cases[] = {
        {"2\\1\\1", "钢结构\\梁\\主梁"},
        {"1\\Q\\1", "建筑\\墙体\\砼墙"},
        {"2", "钢结构"},
        {"9", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CIObjectAtt::getDetailPath(c.index), c.detail) << c.index;
        // An unknown index gives an empty name, from which there is no way back to "9", so the
        // return trip is checked for found folders only.
        if (*c.detail) {
            EXPECT_EQ(CIObjectAtt::getDetailIndexPath(c.detail), c.index) << c.detail;
        }
    }
}

// "2\1\11" has a kind of its own, 70. "2\1\1" has no row in the kind table, so the row "2\1" that
// begins it answers with 58.
TEST_F(ObjectAttTreePaths, AnObjectsFolderIndexGivesItsKind) {
    // The road of the quantity calculation: attribute path -> folder index -> kind.
    const struct {
        const char* attPath;
        int kind;
    } cases[] = {
        {"Q0", 2},
        {"钢结构\\梁\\主梁\\GL-1", 58},
        {"钢结构\\梁\\吊车梁\\DL-1", 70},
    };
    for (const auto& c : cases) {
        // The index needs a variable of its own, because CObjectDirKind reads the caller's text
        // and does not keep a copy.
        const CString index = CIObjectAtt::getAttDetailIndex(c.attPath);
        Object::Kind kind = Object::kNoKind;
        EXPECT_TRUE(CObjectDirKind(index).GetObjKind(kind)) << c.attPath;
        EXPECT_EQ(kind, c.kind) << c.attPath;
    }
}

}  // namespace
