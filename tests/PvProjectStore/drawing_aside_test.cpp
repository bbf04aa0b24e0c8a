// The copies a project keeps of its drawing when a drawing that stood in for it is
// written in its place (CIProject::SetDrawingAside and the names of its copies).

#include <filesystem>
#include <fstream>

#include "PvProjectStore/PvProjectStore.h"
#include "project_fixture.h"
#include "win32/file_io.h"

namespace fs = std::filesystem;

namespace pv::test {
namespace {

class DrawingAsideTest : public ProjectTest {
protected:
    std::string File(const char* name) const { return (fs::path(folder_) / name).string(); }
    // Written as the project writes its files: the digest list names the bytes.
    void WriteListed(const char* name, const std::string& bytes) const {
        ASSERT_EQ(pv::win32::ReplaceFileAtomically(File(name), bytes), 0);
    }
    // Written as another program writes them: the list is not told.
    void WritePlain(const char* name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    // The drawing as a project leaves it after a save and a close, the file then damaged:
    // its two back-ups hold the model.
    void WriteDrawing(const std::string& bytes) const {
        WriteListed("main.dwg", bytes);
        WriteListed("main_back_op.dwgbak", bytes + " op");
        WriteListed("main_back_cl.dwgbak", bytes);
        WritePlain("main.dwg", bytes + " damaged");
    }
    std::vector<std::string> SetAside(bool withFile) const {
        CStringArray from;
        CStringArray to;
        CString reason;
        EXPECT_TRUE(CIProject::SetDrawingAside(File("main.dwg").c_str(), withFile, from, to, reason)) << reason.str();
        std::vector<std::string> moves;
        for (INT_PTR at = 0; at < from.GetSize(); ++at)
            moves.push_back(fs::path(from[at].str()).filename().string() + ">" +
                            fs::path(to[at].str()).filename().string());
        return moves;
    }
    std::vector<std::string> KeptCopies() const {
        CStringArray copies;
        CIProject::GetKeptCopies(File("main.dwg").c_str(), copies);
        std::vector<std::string> names;
        for (INT_PTR at = 0; at < copies.GetSize(); ++at)
            names.push_back(fs::path(copies[at].str()).filename().string());
        return names;
    }
    // The copy put back as the drawing, as the messages tell the user.
    FileDigestCheck PutBack(const char* copy) const {
        fs::copy_file(File(copy), File("main.dwg"), fs::copy_options::overwrite_existing);
        return CheckFileDigest(File("main.dwg").c_str());
    }
};

TEST_F(DrawingAsideTest, CopyNamesAreTheBackUpsAndEverySetAside) {
    const std::pair<const char*, bool> cases[] = {
        {"main_back_op.dwgbak", true},
        {"main_back_cl.dwgbak", true},
        {"main_replaced_op.dwgbak", true},
        {"main_replaced_cl.dwgbak", true},
        {"main_replaced.dwgbak", true},
        {"main_replaced2_op.dwgbak", true},
        {"main_replaced12.dwgbak", true},
        {"main_replaced1_op.dwgbak", false},
        {"main_replaced02.dwgbak", false},
        {"main_replaced_x.dwgbak", false},
        {"main.dwg", false},
        {"other_back_op.dwgbak", false},
        {"main_replaced_op.pvsbak", false},
        {"main_back_op.dwg", false},
    };
    for (const auto& [name, copy] : cases) EXPECT_EQ(CIProject::IsKeptCopyName(name, "/p/main.dwg"), copy) << name;
}

// Each Yes sets the drawing and its back-ups aside under names no earlier one took,
// so a second never replaces what the first kept; either back-up put back reads as
// good, the file that could not be read does not.
TEST_F(DrawingAsideTest, EachSetAsideKeepsTheOnesBefore) {
    NewProject();
    WriteDrawing("first");
    EXPECT_EQ(SetAside(true), (std::vector<std::string>{"main_back_op.dwgbak>main_replaced_op.dwgbak",
                                                        "main_back_cl.dwgbak>main_replaced_cl.dwgbak",
                                                        "main.dwg>main_replaced.dwgbak"}));
    WriteDrawing("second");
    EXPECT_EQ(SetAside(true), (std::vector<std::string>{"main_back_op.dwgbak>main_replaced2_op.dwgbak",
                                                        "main_back_cl.dwgbak>main_replaced2_cl.dwgbak",
                                                        "main.dwg>main_replaced2.dwgbak"}));
    EXPECT_EQ(ReadFile(File("main_replaced_cl.dwgbak")), "first");
    EXPECT_EQ(ReadFile(File("main_replaced2_cl.dwgbak")), "second");
    // Without the file: only the back-ups go, to the next set.
    WriteDrawing("third");
    EXPECT_EQ(SetAside(false), (std::vector<std::string>{"main_back_op.dwgbak>main_replaced3_op.dwgbak",
                                                         "main_back_cl.dwgbak>main_replaced3_cl.dwgbak"}));
    EXPECT_EQ(ReadFile(File("main.dwg")), "third damaged");
    EXPECT_EQ(KeptCopies(),
              (std::vector<std::string>{"main_replaced_op.dwgbak", "main_replaced_cl.dwgbak", "main_replaced.dwgbak",
                                        "main_replaced2_op.dwgbak", "main_replaced2_cl.dwgbak", "main_replaced2.dwgbak",
                                        "main_replaced3_op.dwgbak", "main_replaced3_cl.dwgbak"}));
    WriteListed("main.dwg", "a drawing written since");
    EXPECT_EQ(PutBack("main_replaced_op.dwgbak"), FileDigestCheck::kAgrees);
    EXPECT_EQ(PutBack("main_replaced2_cl.dwgbak"), FileDigestCheck::kAgrees);
    WriteListed("main.dwg", "a drawing written since");
    EXPECT_EQ(PutBack("main_replaced.dwgbak"), FileDigestCheck::kDiffers);
    CIProject::Close();
}

// A project without a digest list (an older one, a list lost in a copy): the back-ups
// set aside are listed as they are, so the way back the messages give works there too.
TEST_F(DrawingAsideTest, BackUpsSetAsideWithoutADigestListReadAsGoodWhenPutBack) {
    const std::string path = NewProject();
    CIProject::Close();
    fs::remove(File(kFileDigestListName));
    ASSERT_TRUE(CIProject::Open(path.c_str()));
    WritePlain("main_back_op.dwgbak", "the model");
    WritePlain("main_back_cl.dwgbak", "the model");
    WritePlain("main.dwg", "the model, damaged");
    SetAside(true);
    WriteListed("main.dwg", "the drawing that stood in for it");
    EXPECT_EQ(PutBack("main_replaced_op.dwgbak"), FileDigestCheck::kAgrees);
    CIProject::Close();
}

// A drawing that is not there is lost, not new, once the project held one.
TEST_F(DrawingAsideTest, AMissingDrawingIsLostOnceTheProjectHeldOne) {
    NewProject();
    const CString drawing = File("main.dwg").c_str();
    EXPECT_FALSE(CIProject::IsDrawingLost(drawing));
    WritePlain("main_replaced_cl.dwgbak", "the model");
    EXPECT_TRUE(CIProject::IsDrawingLost(drawing));
    fs::remove(File("main_replaced_cl.dwgbak"));
    WriteListed("main.dwg", "the model");
    fs::remove(File("main.dwg"));
    EXPECT_TRUE(CIProject::IsDrawingLost(drawing));
    CIProject::Close();
}

}  // namespace
}  // namespace pv::test
