/*
 * Checks slide libraries by writing them to temporary files, reading them back and editing them in
 * memory. Slides are built by the helpers and handed to the library as raw pointers, which the
 * tests do not delete. Failures are checked as closely as successes, for what is left in memory
 * and on disk.
 */
#include <gtest/gtest.h>

#include "PvWidgets/SldFileData.h"
#include "temp_dir.h"

namespace {

// The slides differ only in this length, so comparing with Line(n) tells which one is at a given
// place.
pv::slide::Slide Line(std::int16_t length) {
    pv::slide::Slide slide;
    slide.width = 100;
    slide.height = 100;
    slide.vectors = {{0, 0, length, 0, 7}};
    return slide;
}

CSldFileData* Named(const char* name, std::int16_t length) {
    auto* slide = new CSldFileData;
    EXPECT_TRUE(slide->SetName(name));
    slide->SetSlide(Line(length));
    return slide;
}

TEST(SlideData, ALibraryFileReadsBackAsWritten) {
    pv::test::TempDir dir;
    CSlbFileData library;
    library.AddSldData(Named("1", 10));
    library.AddSldData(Named("泵", 20));  // two bytes in code page 936
    // A null slide is passed over, so the count read back is 2.
    library.AddSldData(nullptr);
    ASSERT_TRUE(library.SaveAs(dir.File("a.slb").c_str()));

    CSlbFileData read;
    ASSERT_TRUE(read.ReadSlb(dir.File("a.slb").c_str()));
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.GetSlbData()[1]->GetName(), "泵");
    // The field holds code page 936 bytes, while GetName returns the converted text.
    EXPECT_EQ(read.GetSlbData()[1]->m_szName, std::string("\xB1\xC3"));
    EXPECT_EQ(read.GetSlbData()[1]->Slide(), Line(20));
    ASSERT_TRUE(read.SaveAs(dir.File("b.slb").c_str()));
    // Reading and writing again must reproduce the file byte for byte.
    EXPECT_EQ(pv::test::TempDir::Read(dir.File("b.slb")), pv::test::TempDir::Read(dir.File("a.slb")));
}

TEST(SlideData, WhatCannotBeReadLeavesBlanksAndWhatCannotBeWrittenKeepsTheOldFile) {
    pv::test::TempDir dir;
    const std::string damaged = dir.Write("damaged.slb", "not a library");
    CSlbFileData library;
    library.AddSldData(Named("1", 10));
    // A failed read also drops the slide added before it.
    EXPECT_FALSE(library.ReadSlb(damaged.c_str()));
    EXPECT_EQ(library.GetCount(), 0);

    CSldFileData slide;
    slide.SetSlide(Line(5));
    EXPECT_FALSE(slide.ReadSldFile(dir.File("missing.sld").c_str()));
    EXPECT_TRUE(slide.IsBlank());

    library.AddSldData(new CSldFileData);  // no name
    // One slide without a name fails the whole save, before the target file is touched.
    EXPECT_FALSE(library.SaveAs(damaged.c_str()));
    EXPECT_EQ(pv::test::TempDir::Read(damaged), "not a library");
}

TEST(SlideData, NamesMustFitTheirField) {
    CSldFileData slide;
    ASSERT_TRUE(slide.SetName("42"));
    EXPECT_FALSE(slide.SetName(CString(std::string(32, '7').c_str())));
    // The limit counts bytes, not characters: 16 characters of two bytes are refused, while 15,
    // making 30 bytes, fit. A refused name leaves the earlier one in place.
    EXPECT_FALSE(slide.SetName("一二三四五六七八九十一二三四五六"));  // 32 bytes in code page 936
    EXPECT_EQ(slide.GetName(), "42");
    EXPECT_TRUE(slide.SetName("一二三四五六七八九十一二三四五"));
}

TEST(SlideData, ReplacingAndDeletingKeepTheOrder) {
    CSlbFileData library;
    library.AddSldData(Named("1", 1));
    library.AddSldData(Named("2", 2));
    library.AddSldData(Named("3", 3));
    EXPECT_TRUE(library.RedrawSldData(1, Named("2", 22)));
    // Index 3 is one past the end of three slides and is refused. After the first slide is deleted
    // two remain, so index 2 is refused likewise.
    EXPECT_FALSE(library.RedrawSldData(3, Named("x", 1)));
    EXPECT_TRUE(library.DeleteSldData(0));
    EXPECT_FALSE(library.DeleteSldData(2));
    const std::vector<CSldFileData*> slides = library.GetSlbData();
    ASSERT_EQ(slides.size(), 2u);
    EXPECT_EQ(slides[0]->Slide(), Line(22));
    EXPECT_EQ(slides[1]->GetName(), "3");

    CSldFileData copy;
    slides[1]->CopyData(copy);
    EXPECT_EQ(copy.GetName(), "3");
    EXPECT_EQ(copy.Slide(), Line(3));
}

}  // namespace
