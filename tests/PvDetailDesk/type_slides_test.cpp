/*
 * Checks how the files of one equipment type keep their 2D and 3D slide libraries, in memory and
 * on disk. The fixture makes a gallery in a temporary folder and loads one type from it. Each
 * sample slide holds one line whose length identifies it, such as 40 for slide 4 in 2D and 41 in
 * 3D, so comparing names and lengths shows which slide ended up where.
 */
#include <gtest/gtest.h>

#include "PvDetailDesk/EquipTypeFiles.h"
#include "gallery_fixture.h"

using namespace gallerytest;

namespace {

class TypeSlidesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = Slash(MakeGallery(dir_, "g", true));
        files_.LoadType(kHolderKey, folder_);
    }

    // Reads the file afresh on each call, so it shows what was written and not what is held in
    // memory.
    std::string Bytes2d() const { return pv::test::TempDir::Read(files_.Slides2dPath().GetString()); }
    std::string Bytes3d() const { return pv::test::TempDir::Read(files_.Slides3dPath().GetString()); }

    pv::test::TempDir dir_;
    CString folder_;
    CEquipTypeFiles files_;
};

}  // namespace

TEST_F(TypeSlidesTest, LoadingFormsThePathsAndReadsBothLibraries) {
    // Paths are simply folder, key and suffix put together, so the folder must already end in a
    // separator.
    EXPECT_EQ(files_.DrawingPath(), folder_ + "1$1$1.dwg");
    EXPECT_EQ(files_.Slides2dPath(), folder_ + "1$1$1@2d.slb");
    EXPECT_EQ(files_.Slides3dPath(), folder_ + "1$1$1@3d.slb");
    EXPECT_EQ(files_.Slides2d().GetCount(), 2);
    EXPECT_EQ(files_.Slides3d().GetCount(), 2);

    // An empty key leaves everything as it was, for both forms.
    files_.LoadType("", "/elsewhere/");
    files_.SetType("", "/elsewhere/");
    EXPECT_EQ(files_.TypeKey(), kHolderKey);
    EXPECT_EQ(files_.Slides2d().GetCount(), 2);

    CEquipTypeFiles made;
    made.SetType("9", folder_);
    EXPECT_EQ(made.TempSlideBase(), folder_ + "temp");
    // SetType on a new object forms the paths and leaves the libraries empty, whereas LoadType
    // fills them.
    EXPECT_EQ(made.Slides2d().GetCount(), 0);
}

TEST_F(TypeSlidesTest, FindingComparesNamesExactly) {
    EXPECT_EQ(files_.FindSlide("4"), 1);
    EXPECT_EQ(files_.FindSlide("2"), 0);
    // Neither 2 nor 4 may match as a part of 24.
    EXPECT_EQ(files_.FindSlide("24"), -1);
    EXPECT_EQ(files_.FindSlide(""), -1);

    CEquipTypeFiles lettered;
    const std::string path = (dir_.path() / "9@2d.slb").string();
    // Type 9 gets a 2D library only, so the finds below are answered from that one.
    WriteLibrary(path, {{"Ab", 1}});
    lettered.LoadType("9", Slash(dir_.path().string()));
    EXPECT_EQ(lettered.FindSlide("Ab"), 0);
    EXPECT_EQ(lettered.FindSlide("ab"), -1);
    EXPECT_EQ(lettered.FindSlide("AB"), -1);
}

TEST_F(TypeSlidesTest, DeletingAnUnknownNameWritesBothLibrariesUnchanged) {
    const std::string before2d = Bytes2d(), before3d = Bytes3d();
    // With the file gone, its return shows that both libraries are written even when no slide has
    // the name.
    std::filesystem::remove(files_.Slides3dPath().GetString());
    EXPECT_TRUE(files_.DeleteSlide("7"));
    EXPECT_EQ(Bytes2d(), before2d);
    EXPECT_EQ(Bytes3d(), before3d);  // written again from memory
}

TEST_F(TypeSlidesTest, AddingAndDeletingKeepTheLibrariesInStep) {
    CSldFileData slide;
    slide.SetSlide(LineSlide(60));
    files_.Add2dSlideCopy("6", slide);
    // The same object is filled again for the 3D library. The 2D library must have taken its own
    // copy, or its slide 6 would read 61 below.
    slide.SetSlide(LineSlide(61));
    files_.Add3dSlideCopy("6", slide);
    ASSERT_TRUE(files_.SaveLibs());
    ASSERT_TRUE(files_.DeleteSlide("2"));
    EXPECT_EQ(ReadLibrary(files_.Slides2dPath().GetString()),
              (std::vector<std::pair<std::string, int>>{{"4", 40}, {"6", 60}}));
    EXPECT_EQ(ReadLibrary(files_.Slides3dPath().GetString()),
              (std::vector<std::pair<std::string, int>>{{"4", 41}, {"6", 61}}));
}

TEST_F(TypeSlidesTest, ReplacingWritesThatLibraryAlone) {
    const std::string before3d = Bytes3d();
    // Made with new and not deleted here, unlike the local object handed to the copying forms
    // above.
    auto* slide = new CSldFileData;
    slide->SetSlide(LineSlide(44));
    // Slide 4 stands at index 1 and keeps that place after it is replaced.
    ASSERT_TRUE(files_.Replace2dSlide("4", 1, slide));
    EXPECT_EQ(ReadLibrary(files_.Slides2dPath().GetString()),
              (std::vector<std::pair<std::string, int>>{{"2", 20}, {"4", 44}}));
    EXPECT_EQ(Bytes3d(), before3d);
    // Only indexes 0 and 1 exist, so 2 is refused.
    EXPECT_FALSE(files_.Replace3dSlide("9", 2, new CSldFileData));
}

TEST_F(TypeSlidesTest, SlidesFromFilesAreNamedAndUnreadableOnesAreBlank) {
    CSldFileData slide;
    slide.SetSlide(LineSlide(70));
    const std::string path = (dir_.path() / "t.sld").string();
    ASSERT_TRUE(slide.SaveSldFile(path.c_str()));
    files_.Add2dSlide("7", path.c_str());
    // The missing file still adds a slide under its name, blank, so both libraries go on holding
    // the same names. A length of -1 means no line was found.
    files_.Add3dSlide("7", (dir_.path() / "missing.sld").string().c_str());
    const std::vector<CSldFileData*> added2d = files_.Slides2d().GetSlbData();
    const std::vector<CSldFileData*> added3d = files_.Slides3d().GetSlbData();
    EXPECT_EQ(added2d.back()->GetName(), "7");
    EXPECT_EQ(LineLength(*added2d.back()), 70);
    EXPECT_EQ(added3d.back()->GetName(), "7");
    EXPECT_EQ(LineLength(*added3d.back()), -1);
}
