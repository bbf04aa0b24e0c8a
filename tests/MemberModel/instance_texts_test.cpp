// The texts an instance group holds: its GUID inline (any other length whole all the
// same) and its attribute path shared by copies and, while a file loads, by equal texts.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "inline_guid.h"
#include "mfc/archive.h"
#include "mfc/file.h"
#include "shared_text.h"
#include "win32/codepage.h"

namespace pv::test {
namespace {

// Texts around the inline room: none, short, one short of a GUID, a GUID, one past it,
// and one far past it (also past a one-byte length prefix in a file).
std::vector<std::string> TextsAroundAGuid() {
    return {"",
            "abcde",
            std::string(37, 'x'),
            "{52e7b591-fd62-4f8d-a095-71ea90af089a}",
            std::string(39, 'y'),
            std::string(300, 'z')};
}

TEST(InlineGuidTest, HoldsEveryLengthThroughCopiesMovesAndReassignment) {
    const std::vector<std::string> texts = TextsAroundAGuid();
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size());
        InlineGuid guid(text);
        EXPECT_EQ(guid.view(), text);
        EXPECT_EQ(guid.size(), text.size());
        InlineGuid copy(guid);
        EXPECT_EQ(copy, guid);
        InlineGuid moved(std::move(copy));
        EXPECT_EQ(moved.view(), text);
        // Over a text of every other length, longer or shorter, inline or not.
        for (const std::string& before : texts) {
            InlineGuid assigned(before);
            assigned = guid;
            EXPECT_EQ(assigned.view(), text);
            InlineGuid moveAssigned(before);
            moveAssigned = InlineGuid(text);
            EXPECT_EQ(moveAssigned.view(), text);
            EXPECT_EQ(assigned == InlineGuid(before), text == before);
        }
        // From its own characters, whole or in part.
        const InlineGuid& itself = guid;
        guid = itself;
        EXPECT_EQ(guid.view(), text);
        guid = guid.view().substr(guid.size() / 2);
        EXPECT_EQ(guid.view(), text.substr(text.size() / 2));
    }
}

TEST(SharedTextTest, CopiesShareTheBlockAndEqualityIsByText) {
    const SharedText path("钢结构\\梁\\主梁\\GL-1");
    SharedText copy = path;
    EXPECT_TRUE(copy.SharesWith(path));
    EXPECT_EQ(copy.view(), "钢结构\\梁\\主梁\\GL-1");
    const SharedText other("钢结构\\梁\\主梁\\GL-1");
    EXPECT_FALSE(other.SharesWith(path));
    EXPECT_EQ(other, path);
    EXPECT_FALSE(SharedText("GL-2") == path);
    // The block outlives the text it was made for.
    SharedText kept;
    {
        SharedText made(std::string(300, 'p'));
        kept = made;
        made = SharedText("q");
        EXPECT_EQ(made.view(), "q");
    }
    EXPECT_EQ(kept.view(), std::string(300, 'p'));
    EXPECT_STREQ(kept.c_str(), std::string(300, 'p').c_str());
    SharedText taken(std::move(kept));
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(taken.view(), std::string(300, 'p'));
    const SharedText& itself = taken;
    taken = itself;
    EXPECT_EQ(taken.view(), std::string(300, 'p'));
    EXPECT_TRUE(SharedText("").empty());
    EXPECT_STREQ(SharedText().c_str(), "");
}

TEST(SharedTextTest, AnOpenPoolSharesEqualTextsAndTheyOutliveIt) {
    EXPECT_FALSE(SharedTextPool::Intern("a\\b").SharesWith(SharedTextPool::Intern("a\\b")));
    SharedText first, second, other, inner;
    {
        const SharedTextPool pool;
        first = SharedTextPool::Intern(std::string("钢结构\\梁\\") + "GL-1");
        second = SharedTextPool::Intern("钢结构\\梁\\GL-1");
        other = SharedTextPool::Intern("钢结构\\梁\\GL-2");
        {
            // A pool opened inside another shares only its own texts, and hands back.
            const SharedTextPool nested;
            inner = SharedTextPool::Intern("钢结构\\梁\\GL-1");
            EXPECT_TRUE(inner.SharesWith(SharedTextPool::Intern("钢结构\\梁\\GL-1")));
        }
        EXPECT_FALSE(inner.SharesWith(first));
        EXPECT_TRUE(SharedTextPool::Intern("钢结构\\梁\\GL-2").SharesWith(other));
        EXPECT_TRUE(SharedTextPool::Intern("").empty());
    }
    EXPECT_TRUE(first.SharesWith(second));
    EXPECT_FALSE(first.SharesWith(other));
    EXPECT_EQ(first.view(), "钢结构\\梁\\GL-1");
    EXPECT_EQ(other.view(), "钢结构\\梁\\GL-2");
    EXPECT_EQ(inner, first);
    EXPECT_FALSE(SharedTextPool::Intern("钢结构\\梁\\GL-1").SharesWith(first));
}

// The paths of the rows and components a run makes one after another share the blocks
// of the last few equal ones; a path shared long before is made anew, equal all the same.
TEST(SharedTextTest, ShareRecentSharesTheLastFewTexts) {
    const SharedText first = SharedTextPool::ShareRecent("钢结构\\梁\\主梁\\GL-1");
    EXPECT_TRUE(SharedTextPool::ShareRecent(std::string("钢结构\\梁\\主梁\\") + "GL-1").SharesWith(first));
    EXPECT_FALSE(SharedTextPool::ShareRecent("钢结构\\梁\\主梁\\GL-2").SharesWith(first));
    EXPECT_TRUE(SharedTextPool::ShareRecent("").empty());
    for (int i = 0; i < 16; ++i) SharedTextPool::ShareRecent("钢结构\\柱\\GZ-" + std::to_string(i));
    const SharedText later = SharedTextPool::ShareRecent("钢结构\\梁\\主梁\\GL-1");
    EXPECT_FALSE(later.SharesWith(first));
    EXPECT_EQ(later, first);
    EXPECT_EQ(first.view(), "钢结构\\梁\\主梁\\GL-1");
}

// A text as a file stores it (code page 936) is decoded once and shares the block of the
// same text met decoded.
TEST(SharedTextTest, StoredTextsAreDecodedOnceAndShared) {
    const std::string stored = pv::codepage::Utf8ToGbk("钢结构\\梁\\GL-1");
    ASSERT_NE(stored, "钢结构\\梁\\GL-1");
    EXPECT_EQ(SharedTextPool::InternStored(stored).view(), "钢结构\\梁\\GL-1");
    const SharedTextPool pool;
    const SharedText decoded = SharedTextPool::Intern("钢结构\\梁\\GL-1");
    const SharedText first = SharedTextPool::InternStored(stored);
    EXPECT_TRUE(first.SharesWith(decoded));
    EXPECT_TRUE(SharedTextPool::InternStored(std::string(stored)).SharesWith(first));
    const SharedText other = SharedTextPool::InternStored(pv::codepage::Utf8ToGbk("钢结构\\梁\\GL-2"));
    EXPECT_EQ(other.view(), "钢结构\\梁\\GL-2");
    EXPECT_TRUE(SharedTextPool::InternStored("").empty());
}

// A file in memory read through the read-ahead block, as a file on disk is.
class CopiedMemFile : public CMemFile {
public:
    explicit CopiedMemFile(const std::vector<BYTE>& bytes) { Write(bytes.data(), static_cast<UINT>(bytes.size())); }
    bool ReadInPlace(UINT, const BYTE*&, UINT&) override { return false; }
};

// The texts go through the archive as a CString would: the same bytes written, read
// back whole, for ASCII and code page 936 texts and every length prefix.
TEST(InstanceTextsArchiveTest, TextsReadAndWrittenAsCStrings) {
    std::vector<std::string> texts = TextsAroundAGuid();
    texts.push_back("钢结构\\梁\\主梁\\GL-1");
    texts.push_back(std::string(248, 'w') + "钢结构");  // past 255 bytes only in UTF-8
    texts.push_back(std::string(70000, 'v'));  // past a WORD length prefix
    CMemFile asTexts;
    CMemFile asCStrings;
    {
        CArchive ar(&asTexts, CArchive::store);
        CArchive plain(&asCStrings, CArchive::store);
        for (const std::string& text : texts) {
            ar.WriteString(InlineGuid(text).view());
            ar.WriteString(SharedText(text).view());
            plain << CString(text.c_str()) << CString(text.c_str());
        }
        ar.Close();
        plain.Close();
    }
    ASSERT_EQ(asTexts.Bytes(), asCStrings.Bytes());
    const auto readBack = [&texts](CFile& file, bool inPlace) {
        file.SeekToBegin();
        // A small read-ahead block: long texts are read past it.
        CArchive ar(&file, CArchive::load, 512);
        for (const std::string& text : texts) {
            SCOPED_TRACE(text.size());
            std::string scratch;
            InlineGuid guid;
            guid = ar.ReadStringView(scratch);
            EXPECT_EQ(guid.view(), text);
            // The stored bytes come as the file holds them when they are at hand.
            bool stored = false;
            const std::string_view read = ar.ReadStoredString(scratch, stored);
            EXPECT_EQ(stored ? pv::codepage::GbkToUtf8(read) : std::string(read), text);
            if (inPlace || text.size() > 512) {
                EXPECT_EQ(stored, inPlace);
            }
        }
        EXPECT_THROW(ar.ReadCString(), CArchiveException);
    };
    readBack(asTexts, true);
    CopiedMemFile copied(asTexts.Bytes());
    readBack(copied, false);
}

}  // namespace
}  // namespace pv::test
