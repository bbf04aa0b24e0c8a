/*
 * Covers three small utilities: the numbers and names of error statuses and result codes, the
 * building, copying and releasing of resbuf chains, and formatted output to the command line
 * transcript. The tests are independent, except that the transcript is one shared instance and
 * must be cleared before use.
 */
#include <gtest/gtest.h>

#include "acrx/acut.h"
#include "acrx/error_status.h"
#include "acrx/resbuf.h"

namespace {

TEST(ErrorStatusTest, PublicNumbersAndNames) {
    struct Case {
        Acad::ErrorStatus status;
        int number;
        const char* name;
    };
    // The numbers are written out instead of taken from the enum, so inserting or reordering an
    // enumerator shows up here.
    const Case cases[] = {
        {Acad::eOk, 0, "eOk"},
        {Acad::eNotImplementedYet, 1, "eNotImplementedYet"},
        {Acad::eNotApplicable, 2, "eNotApplicable"},
        {Acad::eInvalidInput, 3, "eInvalidInput"},
        {Acad::eNotOpenForWrite, 45, "eNotOpenForWrite"},
        {Acad::eNotThatKindOfClass, 46, "eNotThatKindOfClass"},
        {Acad::eWasErased, 80, "eWasErased"},
        {Acad::eWasOpenForRead, 82, "eWasOpenForRead"},
        {Acad::eWasOpenForWrite, 83, "eWasOpenForWrite"},
        {Acad::eInvalidNormal, 291, "eInvalidNormal"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.status), c.number) << c.name;
        EXPECT_STREQ(acadErrorStatusText(c.status), c.name);
    }
    EXPECT_EQ(RTNORM, 5100);
    EXPECT_EQ(RTNONE, 5000);
    EXPECT_EQ(RTERROR, -5001);
    EXPECT_EQ(RTCAN, -5002);
    EXPECT_EQ(RTKWORD, -5005);
}

TEST(ResbufTest, BuildCopyAndReleaseAChain) {
    const double point[3] = {1, 2, 3};
    // Arguments come in pairs of type code and value, ended by 0. The code decides how the value
    // is read: 10 takes a pointer to three doubles, 40 a double, 70 and 90 integers. The compiler
    // cannot check this, so a value of the wrong type would be misread.
    resbuf* chain = acutBuildList(1, "轴线A", 10, point, 40, 2.5, 70, 7, 90, 123456, 0);
    ASSERT_NE(chain, nullptr);
    resbuf* copy = acutCopyRbChain(chain);
    // Released before the copy is read, so the copy must own its string and its links.
    acutRelRb(chain);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->resval.rstring, "轴线A");
    EXPECT_EQ(copy->rbnext->resval.rpoint[2], 3.0);
    EXPECT_EQ(copy->rbnext->rbnext->resval.rreal, 2.5);
    EXPECT_EQ(copy->rbnext->rbnext->rbnext->resval.rint, 7);
    EXPECT_EQ(copy->rbnext->rbnext->rbnext->rbnext->resval.rlong, 123456);
    EXPECT_EQ(copy->rbnext->rbnext->rbnext->rbnext->rbnext, nullptr);
    acutRelRb(copy);
    EXPECT_EQ(acutBuildList(9999, 1, 0), nullptr);  // an unknown code cannot take a value
}

TEST(TranscriptTest, AcutPrintfWritesTheCommandLine) {
    AcCommandLineTranscript::instance().clear();
    // The return value counts bytes, not characters; each Chinese character takes several bytes in
    // UTF-8.
    EXPECT_EQ(acutPrintf("\n构件名称：%s", "梁1"), static_cast<int>(std::string("\n构件名称：梁1").size()));
    acutPrintf("\n构件类型：%d", 301);
    EXPECT_EQ(AcCommandLineTranscript::instance().take(), "\n构件名称：梁1\n构件类型：301");
    // take has emptied the transcript, while text only reads it.
    EXPECT_EQ(AcCommandLineTranscript::instance().text(), "");
}

}  // namespace
