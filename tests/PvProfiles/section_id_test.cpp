/*
 * Checks the identifiers that locate a section: a node byte and a type byte, to which PvSectionID
 * adds a size number. The helpers build ids from plain numbers, and the tests then compare their
 * states, order, setters, text and stored forms. The archive writes the size after the type id and
 * the DWG filer writes it before, so a reader has to follow the order of its own form.
 */
#include <gtest/gtest.h>

#include "PvProfiles/SectionId.h"
#include "PvProfiles/SteelSecMgr.h"
#include "acdb/memory_filer.h"
#include "mfc/archive.h"
#include "mfc/file.h"
#include "temp_dir.h"

namespace {

// A negative argument leaves its byte as a new id has it, unset, since the setter refuses negative
// values.
PvSecTypeID TypeId(int node, int type) {
    PvSecTypeID id;
    if (node >= 0) id.SetSecTypeId(0, static_cast<char>(node));
    if (type >= 0) id.SetSecTypeId(1, static_cast<char>(type));
    return id;
}

PvSectionID SectionId(int node, int type, short size) {
    PvSectionID id;
    id.SetSecTypeID(TypeId(node, type));
    id.SetSecSizeID(size);
    return id;
}

std::string ArchiveBytes(const auto& value) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        value.Save(ar);
        // Closing flushes the archive into the memory file, so it has to happen before the bytes
        // are read.
        ar.Close();
    }
    const auto& bytes = file.Bytes();
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

// Validity rests on the type byte alone: a node without a type is not valid, while a type without
// a node is, with a node count of 0.
TEST(SecTypeId, StatesOfTheTwoBytes) {
    const PvSecTypeID empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.IsValidTypeId());
    EXPECT_EQ(empty.GetTypeNodeCount(), 0);

    const PvSecTypeID node = TypeId(3, -1);
    EXPECT_FALSE(node.IsEmpty());
    EXPECT_FALSE(node.IsValidTypeId());
    EXPECT_EQ(node.GetTypeNodeCount(), 1);

    const PvSecTypeID rootType = TypeId(-1, 4);
    EXPECT_TRUE(rootType.IsValidTypeId());
    EXPECT_EQ(rootType.GetTypeNodeCount(), 0);

    const PvSecTypeID fromNull(static_cast<const PvSecTypeID*>(nullptr));
    EXPECT_TRUE(fromNull.IsEmpty());
    EXPECT_EQ(PvSecTypeID(&node), node);
}

TEST(SecTypeId, SettersRefuseOutOfRange) {
    PvSecTypeID id = TypeId(3, 4);
    EXPECT_FALSE(id.SetSecTypeId(0, -1));
    EXPECT_FALSE(id.SetSecTypeId(2, 1));
    EXPECT_EQ(id, TypeId(3, 4));

    // The marker shows that a refused read leaves the output alone, both for an unset byte and for
    // an index out of range.
    char value = 'x';
    EXPECT_FALSE(TypeId(-1, 4).GetSecTypeId(0, value));
    EXPECT_FALSE(id.GetSecTypeId(2, value));
    EXPECT_EQ(value, 'x');
    EXPECT_TRUE(id.GetSecTypeId(1, value));
    EXPECT_EQ(value, 4);

    // Clearing cuts from the given index onwards: 1 drops the type, 0 drops both bytes, 2 succeeds
    // with nothing to drop, and -1 is refused.
    EXPECT_TRUE(id.ClearTypeId(1));
    EXPECT_EQ(id, TypeId(3, -1));
    id = TypeId(3, 4);
    EXPECT_TRUE(id.ClearTypeId(0));
    EXPECT_TRUE(id.IsEmpty());
    id = TypeId(3, 4);
    EXPECT_TRUE(id.ClearTypeId(2));
    EXPECT_FALSE(id.ClearTypeId(-1));
    EXPECT_EQ(id, TypeId(3, 4));
}

// An unset byte reads as -1 and would come first in a plain signed comparison, so the order has to
// treat it as the largest value.
TEST(SecTypeId, UnsetBytesSortLast) {
    EXPECT_TRUE(TypeId(0, 1) < TypeId(0, -1));
    EXPECT_TRUE(TypeId(0, 7) < TypeId(1, -1));
    EXPECT_FALSE(TypeId(1, -1) < TypeId(0, 7));
    const PvSecTypeID id = TypeId(2, 2);
    EXPECT_FALSE(id < id);
}

TEST(SectionId, OrderValidityAndSetters) {
    EXPECT_TRUE(SectionId(0, 1, 5) < SectionId(0, 1, 6));
    EXPECT_TRUE(SectionId(0, 1, 9) < SectionId(0, 2, 0));
    EXPECT_FALSE(SectionId(0, 2, 0) < SectionId(0, 1, 9));
    // The type id is empty here, so a size number of 0 or more is enough for validity.
    EXPECT_TRUE(SectionId(-1, -1, 0).IsValidId());

    PvSectionID id = SectionId(1, 1, 3);
    EXPECT_FALSE(id.SetSecSizeID(-1));
    EXPECT_EQ(id.GetSecSizeID(), 3);
    EXPECT_TRUE(id.Clear());
    EXPECT_EQ(id.GetSecSizeID(), -1);
    EXPECT_TRUE(id.TypeID().IsEmpty());
}

TEST(SectionId, TextForm) {
    CString text = "id=";
    SectionId(2, 5, 12).ToString(text);
    EXPECT_EQ(text, "id=2,5,12");
    text.Empty();
    PvSectionID().ToString(text);
    EXPECT_EQ(text, "-1,-1,-1");

    struct Case {
        const char* text;
        bool ok;
        int node, type, size;
    };
    // Each text is read into 9,9,7, so an expected size of 7 means the size was not touched. The
    // number 300 does not fit a signed byte and wraps to 300 - 256 = 44.
    const Case cases[] = {
        {"2,5,12", true, 2, 5, 12},   {",2,,5,12", true, 2, 5, 12}, {"-1,5,12", false, -1, 5, 7},
        {"2,-1,12", false, 2, -1, 7}, {"2,5,-3", false, 2, 5, 7},  // the type id read stays
        {"2,5", true, 2, 5, 5},  // the size is the text after the last comma
        {"300,1,1", true, 44, 1, 1},
    };
    for (const Case& c : cases) {
        PvSectionID id = SectionId(9, 9, 7);
        EXPECT_EQ(id.FromString(c.text), c.ok) << c.text;
        EXPECT_EQ(id.TypeID().NodeIndex(), c.node) << c.text;
        EXPECT_EQ(id.TypeID().TypeIndex(), c.type) << c.text;
        EXPECT_EQ(id.GetSecSizeID(), c.size) << c.text;
    }
}

TEST(SectionId, ArchiveFormPutsTheSizeLast) {
    // The size 0x0102 is written low byte first, as 02 01. Unset parts are -1 and so give FF
    // bytes.
    EXPECT_EQ(pv::test::Hex(ArchiveBytes(SectionId(2, 5, 0x0102))), "02 05 02 01");
    EXPECT_EQ(pv::test::Hex(ArchiveBytes(PvSectionID())), "FF FF FF FF");
    EXPECT_EQ(pv::test::Hex(ArchiveBytes(TypeId(-1, 3))), "FF 03");

    const std::string bytes = pv::test::Bytes("03 04 0A 00");
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    PvSectionID id;
    EXPECT_TRUE(id.Load(ar));
    EXPECT_EQ(id, SectionId(3, 4, 10));
}

TEST(SectionId, DwgFormPutsTheSizeFirst) {
    AcDbMemoryFiler filer;
    EXPECT_EQ(SectionId(2, 5, 12).dwgOutFields(&filer), Acad::eOk);
    EXPECT_EQ(filer.recordedSequence(), (std::vector<std::string>{"Int16 12", "Int8 2", "Int8 5"}));

    filer.rewind();
    PvSectionID back;
    EXPECT_EQ(back.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(back, SectionId(2, 5, 12));

    // A reader that takes the type id first reads mismatched items.
    filer.rewind();
    PvSecTypeID wrongOrder;
    wrongOrder.dwgInFields(&filer);
    EXPECT_NE(filer.filerStatus(), Acad::eOk);
}
