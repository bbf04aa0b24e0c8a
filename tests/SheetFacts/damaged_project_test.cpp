// A calculated project whose files lose one bit, as a failing disk or a bad copy
// leaves them: each variant is refused, or read to the same bills, and none ever
// replaces a back-up. fixtures/frame holds a project the host calculated in full (two
// columns and a main beam between them, tests/e2e/prepare/calculated_members.scr):
// its project file, drawing and result file.

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "MemberModel/FaceUser.h"
#include "PvProjectStore/PvProjectStore.h"
#include "ShareFacts/ComData.h"
#include "SheetFacts/SheetFacts.h"
#include "bill_texts.h"
#include "project_fixture.h"
#include "win32/message_sink.h"

namespace pv::test {
namespace {

namespace fs = std::filesystem;

// Changes single bits of a file in place, as a failing disk does.
class BitFlipper {
public:
    explicit BitFlipper(const std::string& path) : bytes_(ReadFile(path)), fd_(open(path.c_str(), O_WRONLY)) {}
    ~BitFlipper() { close(fd_); }
    BitFlipper(const BitFlipper&) = delete;
    BitFlipper& operator=(const BitFlipper&) = delete;

    std::size_t Bits() const { return bytes_.size() * 8; }
    // The file with that bit changed, or (again) as it was.
    bool Flip(std::size_t bit) { return Write(bit, static_cast<unsigned char>(bytes_[bit / 8] ^ (1u << (bit % 8)))); }
    bool Restore(std::size_t bit) { return Write(bit, static_cast<unsigned char>(bytes_[bit / 8])); }

private:
    bool Write(std::size_t bit, unsigned char byte) { return pwrite(fd_, &byte, 1, static_cast<off_t>(bit / 8)) == 1; }

    std::string bytes_;
    int fd_;
};

class DamagedCalculatedProject : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        // The system folder as the installation names it (read when libraries load).
        CComData::SetComParSysDir(SystemFolder().c_str());
        project_ = NewProject("frame");
        CIProject::Close();
        // The calculated project's own files, as a plain copy leaves them: nothing is
        // known of them until the next save names them in the digest list.
        for (const char* name : {"frame.pvs", "main.dwg", "result.gr"}) {
            const std::string file = File(name);
            fs::copy_file(fs::path(PV_SHEETFACTS_FIXTURES) / "frame" / name, file,
                          fs::copy_options::overwrite_existing);
            ForgetFileDigest(file.c_str());
        }
        // Opened and closed twice, as the host does: every file is named in the list,
        // and has its back-ups.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(OpenAsHost());
            CIProject::Close();
        }
        ASSERT_TRUE(OpenAsHost());
        ISheetFacts::Open(CIProject::GetPrjDir());
        bills_ = AllBills();
        ASSERT_FALSE(bills_.empty());
    }
    void TearDown() override {
        ISheetFacts::Close();
        CIProject::Close();
        CFaceUser::Clear();
    }

    std::string File(const char* name) const { return (fs::path(folder_) / name).string(); }

    // Opens the project and, as the host's drawing would be read, notes the drawing
    // read whole: never asked whether it is damaged, so it is the back-up writer that
    // must keep a damaged drawing from its back-ups.
    bool OpenAsHost() {
        if (!CIProject::Open(project_.c_str())) return false;
        CIProject::NoteDrawingRead(File("main.dwg").c_str());
        return true;
    }

    // Whether the component model reads the result file now (not the tree it holds).
    static bool ModelReadsResultFile() {
        CFaceUser::Clear();
        return CFaceUser2::LoadFile(CIProject::GetPrjDir(), false);
    }

    std::string project_;
    std::vector<Texts> bills_;
};

// Every one of the result file's bits, each read by the component model as every
// reader of the file reads it (the open, the close, the calculation, the bills).
TEST_F(DamagedCalculatedProject, EveryBitOfTheResultFileIsRefusedOrReadToTheSameBills) {
    const std::string result = File("result.gr");
    const std::string good = ReadFile(result);
    BitFlipper flipper(result);
    const CString folder = CIProject::GetPrjDir();
    // A model that refused a file holds no tree, so each load below reads the file.
    CFaceUser::Clear();
    std::size_t read = 0;
    std::size_t otherBills = 0;
    for (std::size_t bit = 0; bit < flipper.Bits(); ++bit) {
        ASSERT_TRUE(flipper.Flip(bit));
        if (CFaceUser2::LoadFile(folder, false)) {
            ++read;
            ISheetFacts::Open(folder);
            if (AllBills() != bills_) ++otherBills;
        }
        ASSERT_TRUE(flipper.Restore(bit));
    }
    EXPECT_EQ(otherBills, 0u);
    // The digest tells every one-bit change.
    EXPECT_EQ(read, 0u) << "of " << flipper.Bits();
    EXPECT_TRUE(ReadFile(result) == good);
    EXPECT_TRUE(ModelReadsResultFile());
}

// Opened and closed with one bit of a file changed: the project is refused, or opens
// without that file, the file stays as it is, and neither back-up changes.
TEST_F(DamagedCalculatedProject, NoDamagedFileReplacesABackUp) {
    struct Case {
        const char* file;
        bool opens;
        std::vector<const char*> backups;
        std::size_t samples;  // bits changed, spread evenly from the first to the last
    };
    const Case cases[] = {
        {"result.gr", true, {"result_back_op.grbak", "result_back_cl.grbak"}, 16},
        {"main.dwg", true, {"main_back_op.dwgbak", "main_back_cl.dwgbak"}, 12},
        {"PvAttribStore.xml", false, {"PvAttribStore_back_op.xmlbak", "PvAttribStore_back_cl.xmlbak"}, 12},
        {"frame.pvs", false, {"frame_back_op.pvsbak", "frame_back_cl.pvsbak"}, 6},
        {"SectionFile.sf", false, {"SectionFile_back_op.sfbak", "SectionFile_back_cl.sfbak"}, 6},
        {"equipment.Zpf", true, {"equipment_op.Zpfbak"}, 6},
    };
    CIProject::Close();
    pv::ui::RecordingMessageSink sink;
    pv::ui::ScopedMessageSink scope(sink);
    for (const Case& test : cases) {
        const std::string file = File(test.file);
        BitFlipper flipper(file);
        std::vector<std::string> backups;
        for (const char* backup : test.backups) {
            backups.push_back(ReadFile(File(backup)));
            ASSERT_FALSE(backups.back().empty()) << backup;
        }
        for (std::size_t sample = 0; sample < test.samples; ++sample) {
            const std::size_t bit = sample * (flipper.Bits() - 1) / (test.samples - 1);
            SCOPED_TRACE(std::string(test.file) + " bit " + std::to_string(bit));
            ASSERT_TRUE(flipper.Flip(bit));
            const std::string damaged = ReadFile(file);
            const std::size_t said = sink.Texts().size();
            ASSERT_EQ(OpenAsHost(), test.opens);
            if (test.opens) {
                // Bills only ever come from the result file as it was saved.
                if (ModelReadsResultFile()) {
                    ISheetFacts::Open(CIProject::GetPrjDir());
                    EXPECT_EQ(AllBills(), bills_);
                } else {
                    EXPECT_EQ(std::string(test.file), "result.gr");
                }
                CIProject::Close();
            } else {
                EXPECT_EQ(CIProject::GetUnreadFile(), file.c_str());
            }
            // The library names every damaged file but the drawing, which its host reads.
            if (std::string(test.file) != "main.dwg") {
                ASSERT_GT(sink.Texts().size(), said);
                const std::string text = sink.Texts()[said];
                EXPECT_NE(text.find(file + "已损坏"), std::string::npos) << text;
            }
            EXPECT_TRUE(ReadFile(file) == damaged);
            for (std::size_t i = 0; i < backups.size(); ++i) {
                EXPECT_TRUE(ReadFile(File(test.backups[i])) == backups[i]) << test.backups[i];
            }
            ASSERT_TRUE(flipper.Restore(bit));
        }
    }
    ASSERT_TRUE(OpenAsHost());
    ISheetFacts::Open(CIProject::GetPrjDir());
    EXPECT_EQ(AllBills(), bills_);
}

// Files damaged while the project is open: the close writes the files it saves from
// what it read whole, and copies no damaged file over a closing back-up.
TEST_F(DamagedCalculatedProject, FilesDamagedWhileOpenDoNotReachTheClosingBackUps) {
    const std::string drawing = File("main.dwg");
    const std::string result = File("result.gr");
    const std::string goodDrawing = ReadFile(drawing);
    const std::string goodResult = ReadFile(result);
    // The component model holds the tree read (the bills let go of it).
    ASSERT_TRUE(ModelReadsResultFile());
    const std::string drawingBackup = ReadFile(File("main_back_cl.dwgbak"));
    const std::string resultBackup = ReadFile(File("result_back_cl.grbak"));
    BitFlipper(drawing).Flip(1000);
    BitFlipper(result).Flip(1000);
    CIProject::Close();
    // The drawing is its host's to save; the result file is written from the tree read.
    EXPECT_FALSE(ReadFile(drawing) == goodDrawing);
    EXPECT_TRUE(ReadFile(File("main_back_cl.dwgbak")) == drawingBackup);
    EXPECT_TRUE(ReadFile(result) == goodResult);
    EXPECT_TRUE(ReadFile(File("result_back_cl.grbak")) == resultBackup);
    EXPECT_EQ(CheckFileDigest(drawing.c_str()), FileDigestCheck::kDiffers);
    EXPECT_EQ(CheckFileDigest(result.c_str()), FileDigestCheck::kAgrees);
}

}  // namespace
}  // namespace pv::test
