#include <gtest/gtest.h>

#include "PvDetailDesk/EquipTypeFiles.h"
#include "PvWidgets/SldStatic.h"
#include "editor_fixture.h"
#include "gallery_fixture.h"
#include "mfc/dialog.h"
#include "mfc/dialog_driver.h"
#include "win32/message_sink.h"

using namespace gallerytest;
using Named = std::vector<std::pair<std::string, int>>;

namespace {

// A holder's files and, in the current drawing, a line 50 long to make its new graphics.
class RedefineTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        folder_ = Slash(MakeGallery(dir_, "g", true));
        files_.LoadType(kHolderKey, folder_);
        files_.SetType(kHolderKey, folder_);  // the slide scratch file in the gallery folder
        addLine(AcGePoint3d(10, 10, 0), AcGePoint3d(60, 10, 0));
    }

    // Redefines equipment 2's graphics of that kind; the preview is answered by
    // `accept`, and the slide it showed is kept.
    int Redefine(int kind, bool accept) {
        answer({"w 0,0 70,20", "", "10,10"});
        pv::ui::QueuedDialogBackend backend;
        backend.Queue([&](pv::ui::DialogDriver& driver) {
            auto* view = dynamic_cast<CSldStatic*>(driver.Window().GetDlgItem(212));
            previewed_ = view != nullptr && view->CurrentSlide() != nullptr && !view->CurrentSlide()->IsBlank();
            CString caption;
            driver.Window().GetWindowText(caption);
            caption_ = caption.GetString();
            accept ? driver.Ok() : driver.Cancel();
        });
        pv::ui::ScopedDialogBackend scope(backend);
        return files_.ReDefBlk("2", kind, 0);
    }

    std::string Bytes(const CString& path) const { return pv::test::TempDir::Read(path.GetString()); }

    pv::test::TempDir dir_;
    CString folder_;
    CEquipTypeFiles files_;
    bool previewed_ = false;
    std::string caption_;
};

}  // namespace

TEST_F(RedefineTest, RejectedInThePreviewChangesNothing) {
    const std::string drawing = Bytes(files_.DrawingPath());
    const std::string slides2d = Bytes(files_.Slides2dPath()), slides3d = Bytes(files_.Slides3dPath());
    EXPECT_EQ(Redefine(0, false), 0);
    EXPECT_TRUE(previewed_);  // the slide was there when the preview opened
    EXPECT_EQ(caption_, "当前提取图形");
    EXPECT_EQ(Bytes(files_.DrawingPath()), drawing);
    EXPECT_EQ(Bytes(files_.Slides2dPath()), slides2d);
    EXPECT_EQ(Bytes(files_.Slides3dPath()), slides3d);
}

TEST_F(RedefineTest, AcceptedReplacesTheBlockAndThatKindsSlide) {
    const std::string slides3d = Bytes(files_.Slides3dPath());
    EXPECT_EQ(Redefine(0, true), 1);
    // The block holds the line moved so that the picked point is its origin.
    // (erased and made again, so it comes last in the table)
    EXPECT_EQ(ReadDrawingBlocks(files_.DrawingPath().GetString()), (Named{{"2@1", 21}, {"4@0", 40}, {"2@0", 50}}));
    const Named slides = ReadLibrary(files_.Slides2dPath().GetString());
    ASSERT_EQ(slides.size(), 2u);
    EXPECT_EQ(slides[0].first, "2");
    EXPECT_NE(slides[0].second, 20);
    EXPECT_EQ(slides[1], (std::pair<std::string, int>{"4", 40}));
    EXPECT_EQ(Bytes(files_.Slides3dPath()), slides3d);
}

TEST_F(RedefineTest, NoSelectionOrNoPointEndsWithoutAChange) {
    const std::string drawing = Bytes(files_.DrawingPath());
    answer({""});
    EXPECT_EQ(files_.ReDefBlk("2", 1, 0), 0);
    answer({"w 0,0 70,20", ""});
    EXPECT_EQ(files_.ReDefBlk("2", 1, 0), 0);
    takeFault();
    EXPECT_EQ(Bytes(files_.DrawingPath()), drawing);
}
