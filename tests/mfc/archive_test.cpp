#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "archive_helpers.h"
#include "mfc/archive.h"
#include "win32/codepage.h"

namespace {

using pv::test::LoadingArchive;
using pv::test::StoredHex;

std::string HexOf(std::string_view text) { return pv::test::Hex(text); }

TEST(CArchive, WritesPlainValuesLittleEndianInTheirWindowsWidths) {
    const std::string hex = StoredHex([](CArchive& ar) {
        ar << BYTE(0xAB) << WORD(0x1234) << LONG(-2) << DWORD(0x01020304) << short(-3) << 'x' << true << false << 1.0f
           << 2.5;
    });
    EXPECT_EQ(hex,
              "AB 34 12 FE FF FF FF 04 03 02 01 FD FF 78 01 00 "
              "00 00 80 3F 00 00 00 00 00 00 04 40");

    LoadingArchive ar(hex);
    BYTE b;
    WORD w;
    LONG l;
    DWORD d;
    short s;
    char c;
    bool t, f;
    float x;
    double y;
    *ar >> b >> w >> l >> d >> s >> c >> t >> f >> x >> y;
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(l, -2);
    EXPECT_EQ(d, 0x01020304u);
    EXPECT_EQ(s, -3);
    EXPECT_EQ(c, 'x');
    EXPECT_TRUE(t);
    EXPECT_FALSE(f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.5);
}

TEST(CArchive, ReadsAnyNonZeroByteAsTrue) {
    LoadingArchive ar("02");
    bool value = false;
    *ar >> value;
    EXPECT_TRUE(value);
}

struct StringCase {
    CString text;
    std::string prefix;  // the length prefix the archive writes
    size_t gbkLength;
};

TEST(CArchive, WritesTextsInCodePage936BehindTheThreeLengthPrefixes) {
    const std::vector<StringCase> cases = {
        {"", "00", 0},
        {"abc", "03", 3},
        {"钢梁", "04", 4},  // two characters, four GBK bytes
        {CString('a', 254), "FE", 254},
        {CString('a', 255), "FF FF 00", 255},
        {CString('a', 0xFFFD), "FF FD FF", 0xFFFD},
        {CString('a', 0xFFFE), "FF FF FF FE FF 00 00", 0xFFFE},
        {CString('a', 0x10000), "FF FF FF 00 00 01 00", 0x10000},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.prefix);
        const std::string hex = StoredHex([&](CArchive& ar) { ar << c.text; });
        const std::string prefixHex = c.prefix.empty() ? "" : c.prefix;
        EXPECT_EQ(hex.substr(0, prefixHex.size()), prefixHex);
        EXPECT_EQ(pv::test::Bytes(hex).size(), pv::test::Bytes(c.prefix).size() + c.gbkLength);

        LoadingArchive ar(hex);
        CString back;
        *ar >> back;
        EXPECT_EQ(back, c.text);
    }
    EXPECT_EQ(StoredHex([](CArchive& ar) { ar << CString("钢梁"); }), "04 B8 D6 C1 BA");
    EXPECT_EQ(StoredHex([](CArchive& ar) { ar << "ab"; }), "02 61 62");
}

// A text written again soon after (an attribute path in every instance of a component)
// has the same bytes as when first written, whatever came between.
TEST(CArchive, WritesEachTextInItsOwnBytesWhateverWasWrittenBefore) {
    const std::vector<CString> texts = {"钢梁", "钢柱", "钢梁", "钢梁\\节点", "钢柱",       "钢梁", "钢梁",
                                        "钢",   "abc",  "钢柱", "支撑",       "钢梁\\节点", "钢梁", "柱钢"};
    std::string expected;
    for (const CString& text : texts) {
        const std::string gbk = pv::codepage::Utf8ToGbk(text.view());
        expected += static_cast<char>(gbk.size()) + gbk;
    }
    const std::string written = pv::test::Bytes(StoredHex([&](CArchive& ar) {
        for (const CString& text : texts) ar << text;
    }));
    EXPECT_EQ(written, expected);
}

// The bytes as each kind of file an archive reads: one on disk, read ahead in blocks,
// and one in memory, read where it lies.
std::vector<std::unique_ptr<CFile>> FilesHolding(const pv::test::TempDir& dir, const std::string& bytes) {
    std::vector<std::unique_ptr<CFile>> files;
    files.push_back(std::make_unique<CFile>(dir.Write("bytes.bin", bytes).c_str(), CFile::modeRead));
    files.push_back(
        std::make_unique<CMemFile>(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size())));
    return files;
}

// Texts whole in the read-ahead block and texts that run past its end read alike.
TEST(CArchive, ReadsTextsAcrossItsReadAheadBlocks) {
    std::vector<CString> texts;
    for (int i = 0; i < 600; ++i)
        texts.push_back(CString('a', i % 23) + (i % 3 == 0 ? "钢梁" : "") + CString('z', i % 5));
    const std::string hex = StoredHex([&](CArchive& ar) {
        for (const CString& text : texts) ar << text;
    });
    pv::test::TempDir dir;
    for (const auto& file : FilesHolding(dir, pv::test::Bytes(hex))) {
        CArchive ar(file.get(), CArchive::load, 128);
        for (const CString& text : texts) {
            CString back;
            ar >> back;
            ASSERT_EQ(back, text);
        }
    }
}

TEST(CArchive, ReadsTheWideTextForm) {
    // 0xFF, 0xFFFE, then a prefix counting UTF-16 units: "钢A", then 256 'b's
    // behind the word-sized prefix.
    std::string hex = "FF FE FF 02 A2 94 41 00  FF FE FF FF 00 01";
    for (int i = 0; i < 256; ++i) hex += " 62 00";
    LoadingArchive ar(hex);
    CString first, second;
    *ar >> first >> second;
    EXPECT_EQ(first, "钢A");
    EXPECT_EQ(second, CString('b', 256));
}

TEST(CArchive, WritesCountsAsAWordOrAnEscapedDword) {
    const std::vector<std::pair<DWORD_PTR, std::string>> cases = {
        {0, "00 00"}, {0xFFFE, "FE FF"}, {0xFFFF, "FF FF FF FF 00 00"}, {0x12345, "FF FF 45 23 01 00"}};
    for (const auto& [count, hex] : cases) {
        EXPECT_EQ(StoredHex([count = count](CArchive& ar) { ar.WriteCount(count); }), hex);
        LoadingArchive ar(hex);
        EXPECT_EQ(ar->ReadCount(), count);
    }
}

TEST(CArchive, RaisesEndOfFileWhenTheBytesRunOut) {
    const std::vector<std::pair<std::string, std::function<void(CArchive&)>>> cases = {
        {"01 02 03",
         [](CArchive& ar) {
             DWORD d;
             ar >> d;
         }},
        {"05 61 62",
         [](CArchive& ar) {
             CString s;
             ar >> s;
         }},
        {"FF FF",
         [](CArchive& ar) {
             CString s;
             ar >> s;
         }},
        // A damaged prefix that claims four gigabytes must fail, not allocate them.
        {"FF FF FF FE FF FF FF 61",
         [](CArchive& ar) {
             CString s;
             ar >> s;
         }},
        {"FF", [](CArchive& ar) { ar.ReadCount(); }},
    };
    for (const auto& [hex, read] : cases) {
        SCOPED_TRACE(hex);
        LoadingArchive ar(hex);
        try {
            read(*ar);
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
}

TEST(CArchive, RefusesToWriteWhenLoadingAndToReadWhenStoring) {
    LoadingArchive loading("00");
    try {
        *loading << BYTE(1);
        ADD_FAILURE();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    BYTE b;
    EXPECT_THROW(storing >> b, CArchiveException);
}

TEST(CArchive, LoadingGivesUnreadReadAheadBackToTheFile) {
    pv::test::TempDir dir;
    for (const auto& file : FilesHolding(dir, "ABCDEFGH")) {
        {
            CArchive ar(file.get(), CArchive::load);
            BYTE a, b;
            ar >> a >> b;
            ar.Close();
        }
        EXPECT_EQ(file->GetPosition(), 2u);
        char rest[7] = {};
        EXPECT_EQ(file->Read(rest, 6), 6u);
        EXPECT_STREQ(rest, "CDEFGH");
    }
}

TEST(CArchive, StoringWritesEverythingPastItsBufferOnClose) {
    pv::test::TempDir dir;
    const std::string path = dir.File("big.bin");
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store, 128);
        for (DWORD i = 0; i < 1000; ++i) ar << i;
        ar.Close();
        file.Close();
    }
    const std::string bytes = pv::test::TempDir::Read(path);
    ASSERT_EQ(bytes.size(), 4000u);
    EXPECT_EQ(HexOf(bytes.substr(3996)), "E7 03 00 00");
}

// Writes that fit the block, fill it to the byte, run past it or are larger than it
// reach the file whole and in their order; none is taken once the archive is closed.
TEST(CArchive, StoringKeepsEveryWriteWholeAndInOrderAroundItsBlock) {
    constexpr int kBlock = 128;
    const std::vector<std::vector<UINT>> cases = {
        {1, 126, 1, 1, 1},  // the block filled to the byte, then one past it
        {100, 28, 128, 5},  // a write that fills what is left, then one a block long
        {60, 200, 3, 300, 127},  // writes larger than the block, between small ones
        {0, 128, 0, 129, 0},  // empty writes at the block's edges
    };
    for (const std::vector<UINT>& sizes : cases) {
        std::string expected;
        CMemFile file;
        CArchive ar(&file, CArchive::store, kBlock);
        for (UINT size : sizes) {
            const std::string bytes(size, static_cast<char>('a' + expected.size() % 26));
            ar.Write(bytes.data(), size);
            expected += bytes;
        }
        ar.Close();
        EXPECT_THROW(ar.Write("x", 1), CArchiveException);
        std::string written(static_cast<std::size_t>(file.GetLength()), '\0');
        file.SeekToBegin();
        ASSERT_EQ(file.Read(written.data(), static_cast<UINT>(written.size())), written.size());
        EXPECT_EQ(written, expected) << "first write " << sizes.front();
    }
}

}  // namespace
