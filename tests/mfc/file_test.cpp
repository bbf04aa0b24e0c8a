/*
 * Exercises the file classes on real files in a temporary folder and on memory. The disk tests
 * prepare known content, then check flags, positions and attributes; failures are checked both as
 * a return value with a filled exception object and as a thrown exception. The memory tests run
 * one file through a sequence of reads, seeks and writes, where an expected value depends on the
 * position the previous call left.
 */
#include <gtest/gtest.h>

#include <string>

#include "mfc/file.h"
#include "temp_dir.h"

namespace {

using pv::test::TempDir;

// Closes before reading back, so that the comparison sees the finished file. Writing starts at
// position 0 with each set of flags used here.
std::string WriteThrough(const std::string& path, UINT flags, std::string_view bytes) {
    CFile file(path.c_str(), flags);
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Close();
    return TempDir::Read(path);
}

TEST(CFile, CreateTruncatesAndNoTruncateKeepsTheRest) {
    TempDir dir;
    const std::string path = dir.Write("a.bin", "12345");
    // Two bytes overwrite the front of 12345 and the other three survive.
    EXPECT_EQ(WriteThrough(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite, "AB"), "AB345");
    EXPECT_EQ(WriteThrough(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, "C"), "C");
    EXPECT_EQ(WriteThrough(path, CFile::modeWrite | CFile::shareDenyWrite, "D"), "D");
    // Create without truncation also makes a missing file.
    EXPECT_EQ(WriteThrough(dir.File("new.bin"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite, "E"),
              "E");
}

TEST(CFile, ReportsAMissingFileThroughOpenAndTheConstructor) {
    TempDir dir;
    const std::string missing = dir.File("missing.alq");
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(missing.c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_strFileName, missing.c_str());
    // Without an exception object the failure is still just a return value; the constructor below
    // has no return value to give and throws.
    EXPECT_FALSE(file.Open(missing.c_str(), CFile::modeRead));

    try {
        CFile thrown(missing.c_str(), CFile::modeRead);
        ADD_FAILURE();
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        EXPECT_NE(std::string(e.what()).find("file not found"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("missing.alq"), std::string::npos);
    }

    CFileException folderError;
    EXPECT_FALSE(file.Open(dir.path().c_str(), CFile::modeRead, &folderError));
    // The folder exists, so the cause is accessDenied and not fileNotFound.
    EXPECT_EQ(folderError.m_cause, CFileException::accessDenied);
}

TEST(CFile, AcceptsBackslashPathsAndSeeks) {
    TempDir dir;
    dir.Write("sub/data.bin", "0123456789");
    std::string windowsPath = dir.path().string() + "\\sub\\data.bin";
    CFile file(windowsPath.c_str(), CFile::modeRead);
    EXPECT_EQ(file.GetLength(), 10u);
    EXPECT_EQ(file.GetFileName(), "data.bin");
    EXPECT_EQ(file.GetFileTitle(), "data");
    // Three back from the end of ten bytes; Seek returns the new position counted from the start.
    EXPECT_EQ(file.Seek(-3, CFile::end), 7u);
    // Zeroed, so the fourth byte ends the text after three bytes are read.
    char tail[4] = {};
    EXPECT_EQ(file.Read(tail, 10), 3u);  // short only at the end
    EXPECT_STREQ(tail, "789");
    EXPECT_EQ(file.Read(tail, 1), 0u);
    file.SeekToBegin();
    EXPECT_EQ(file.GetPosition(), 0u);
}

TEST(CFile, StatusMapsReadOnlyToTheWritePermission) {
    TempDir dir;
    const std::string path = dir.Write("store.xml", "<x/>");
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
    EXPECT_EQ(status.m_size, 4u);
    EXPECT_EQ(status.m_attribute & CFile::readOnly, 0);
    EXPECT_GT(status.m_mtime.GetTime(), 0);

    status.m_attribute |= CFile::readOnly;
    CFile::SetStatus(path.c_str(), status);
    ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
    EXPECT_NE(status.m_attribute & CFile::readOnly, 0);

    // normal carries no read-only bit, so this gives the write permission back.
    status.m_attribute = CFile::normal;
    CFile::SetStatus(path.c_str(), status);
    ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
    EXPECT_EQ(status.m_attribute & CFile::readOnly, 0);

    EXPECT_FALSE(CFile::GetStatus(dir.File("none").c_str(), status));
    EXPECT_THROW(CFile::SetStatus(dir.File("none").c_str(), status), CFileException);
}

TEST(CMemFile, GrowsReadsAndSeeksLikeAFile) {
    CMemFile file;
    file.Write("abcdef", 6);
    EXPECT_EQ(file.GetLength(), 6u);
    file.Seek(2, CFile::begin);
    char two[3] = {};
    EXPECT_EQ(file.Read(two, 2), 2u);
    EXPECT_STREQ(two, "cd");
    // The position was 4, beyond the new length, and is pulled back to 3.
    file.SetLength(3);
    EXPECT_EQ(file.GetPosition(), 3u);
    // 3 minus 4 lies before the start. The refused seek leaves the position at 3, where the next
    // write lands.
    EXPECT_THROW(file.Seek(-4, CFile::current), CFileException);
    // Appended at the end, written over in the middle, and a write running past the end.
    file.Write("DEF", 3);
    file.Seek(1, CFile::begin);
    file.Write("x", 1);
    file.Seek(4, CFile::begin);
    file.Write("yz!", 3);
    file.Write("?", 1);
    // The content goes from abcDEF to axcDEF; yz! from index 4 then overwrites two bytes and adds
    // one, and ? follows it.
    EXPECT_EQ(std::string(file.Bytes().begin(), file.Bytes().end()), "axcDyz!?");
}

// An attached buffer is read and written in place, never grown, and is the caller's
// again after Detach.
TEST(CMemFile, WorksOnAnAttachedBufferInPlace) {
    BYTE buffer[] = {'a', 'b', 'c', 'd'};
    CMemFile file;
    // Attach drops this content: the length is then 4, and reading starts at the buffer's first
    // byte.
    file.Write("old", 3);
    file.Attach(buffer, sizeof buffer);
    EXPECT_EQ(file.GetLength(), 4u);
    EXPECT_TRUE(file.Bytes().empty());
    char three[4] = {};
    EXPECT_EQ(file.Read(three, 3), 3u);
    EXPECT_STREQ(three, "abc");
    file.Write("D", 1);
    EXPECT_EQ(buffer[3], 'D');
    // Position 4 is the end of the buffer; the write is refused instead of moving the content to
    // larger storage.
    EXPECT_THROW(file.Write("e", 1), CMemoryException);
    EXPECT_EQ(file.GetLength(), 4u);
    EXPECT_EQ(file.Detach(), buffer);
    EXPECT_EQ(file.GetLength(), 0u);
    EXPECT_EQ(file.Detach(), nullptr);
}

}  // namespace
