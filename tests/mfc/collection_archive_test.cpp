// The archive records of the collections: the count, then the elements.
#include <gtest/gtest.h>

#include <memory>

#include "archive_helpers.h"
#include "mfc/arrays.h"
#include "mfc/lists.h"
#include "mfc/maps.h"

namespace {

using pv::test::LoadingArchive;
using pv::test::StoredHex;

// Smallest serialisable class: one WORD, so an object in the archive is its tag followed by two
// bytes, low byte first.
class CTestRecord : public CObject {
    DECLARE_SERIAL(CTestRecord)
public:
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    WORD value = 0;
};
IMPLEMENT_SERIAL(CTestRecord, CObject, 0)

TEST(CollectionArchive, WritesCountThenElements) {
    CStringArray texts;
    texts.Add("a");
    texts.Add("钢");
    CDWordArray ids;
    ids.Add(7);
    CWordArray words;
    words.Add(0x0102);
    CByteArray bytes;
    bytes.Add(9);
    CStringList list;
    list.AddTail("x");
    CMapStringToString map;
    map["k"] = "v";

    const std::string hex = StoredHex([&](CArchive& ar) {
        texts.Serialize(ar);
        ids.Serialize(ar);
        words.Serialize(ar);
        bytes.Serialize(ar);
        list.Serialize(ar);
        map.Serialize(ar);
    });
    // Counts are 16-bit, low byte first, and each text has a one-byte length in front. 钢 is stored
    // as its two code page 936 bytes B8 D6, so its length is 2; the word 0x0102 becomes 02 01.
    EXPECT_EQ(hex,
              pv::test::HexBytes(
                  "02 00 01 61 02 B8 D6  01 00 07 00 00 00  01 00 02 01  01 00 09  01 00 01 78  01 00 01 6B 01 76"));

    CStringArray texts2;
    // Loading replaces what an array holds: after the read the size is 2, not 3.
    texts2.Add("replaced");
    CDWordArray ids2;
    CWordArray words2;
    CByteArray bytes2;
    CStringList list2;
    CMapStringToString map2;
    // Nothing in the bytes names a collection, so the reads must come in the order of the writes.
    LoadingArchive ar(hex);
    texts2.Serialize(*ar);
    ids2.Serialize(*ar);
    words2.Serialize(*ar);
    bytes2.Serialize(*ar);
    list2.Serialize(*ar);
    map2.Serialize(*ar);
    ASSERT_EQ(texts2.GetSize(), 2);
    EXPECT_EQ(texts2[1], "钢");
    EXPECT_EQ(ids2[0], 7u);
    EXPECT_EQ(words2[0], 0x0102);
    EXPECT_EQ(bytes2[0], 9);
    EXPECT_EQ(list2.GetHead(), "x");
    CString value;
    EXPECT_TRUE(map2.Lookup("k", value));
    EXPECT_EQ(value, "v");
}

TEST(CollectionArchive, ObjectArrayKeepsTheElementsReadWholeWhenTheFileIsCut) {
    CTestRecord first, second;
    first.value = 1;
    second.value = 2;
    CObArray records;
    records.Add(&first);
    records.Add(nullptr);
    records.Add(&second);
    const std::string hex = StoredHex([&](CArchive& ar) { records.Serialize(ar); });
    // Count 3, then a tag per element: FF FF introduces a class with schema 0 and its 11-letter
    // name, 00 00 is the null, and 01 80 points back to class number 1 for the second record.
    EXPECT_EQ(
        hex, pv::test::HexBytes("03 00  FF FF 00 00 0B 00 43 54 65 73 74 52 65 63 6F 72 64 01 00  00 00  01 80 02 00"));

    // Cut inside the last record: the two elements before it stay, nothing else.
    CObArray loaded;
    // The hex text has three characters per byte, blank included, so this drops one byte and the
    // last WORD keeps just its low half.
    LoadingArchive ar(hex.substr(0, hex.size() - 3));
    EXPECT_THROW(loaded.Serialize(*ar), CArchiveException);
    ASSERT_EQ(loaded.GetSize(), 2);
    // The array does not delete its elements, so the object created by the load needs an owner
    // here.
    std::unique_ptr<CObject> owned(loaded[0]);
    EXPECT_EQ(static_cast<CTestRecord*>(loaded[0])->value, 1);
    EXPECT_EQ(loaded[1], nullptr);
}

TEST(CollectionArchive, PlainPointersCannotBeArchived) {
    CPtrArray pointers;
    pointers.Add(nullptr);
    EXPECT_THROW(StoredHex([&](CArchive& ar) { pointers.Serialize(ar); }), CNotSupportedException);
}

}  // namespace
