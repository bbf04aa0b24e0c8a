// Object references in archives: class records, the shared index sequence, and
// the errors of damaged or foreign files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "archive_helpers.h"
#include "mfc/archive.h"

namespace {

using pv::test::LoadingArchive;
using pv::test::StoredHex;

// One byte of content, so after its tag each beam in the expected hex is just its mark.
class CTestBeam : public CObject {
    DECLARE_SERIAL(CTestBeam)
public:
    explicit CTestBeam(BYTE mark = 0) : mark(mark) {}
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << mark;
        else
            ar >> mark;
    }
    BYTE mark;
};
IMPLEMENT_SERIAL(CTestBeam, CObject, 1)

class CTestColumn : public CTestBeam {
    // Inherits Serialize, so its records differ from a beam's only in the class they name.
    DECLARE_SERIAL(CTestColumn)
public:
    explicit CTestColumn(BYTE mark = 0) : CTestBeam(mark) {}
};
IMPLEMENT_SERIAL(CTestColumn, CTestBeam, 1)

// Reads records of schema 1 and 2.
class CTestPlate : public CObject {
    DECLARE_SERIAL(CTestPlate)
public:
    // Moves no content; it notes the schema the archive reports for the object. On loading that
    // comes from the class record in the file, so a schema 1 file gives 1 although the class is at
    // 2.
    void Serialize(CArchive& ar) override { schemaSeen = ar.GetObjectSchema(); }
    UINT schemaSeen = 0;
};
IMPLEMENT_SERIAL(CTestPlate, CObject, VERSIONABLE_SCHEMA | 2)

class CTestShape : public CObject {
    // Has a runtime class but no serial support, so an archive must refuse it both when storing
    // and when loading.
    DECLARE_DYNAMIC(CTestShape)
};
IMPLEMENT_DYNAMIC(CTestShape, CObject)

constexpr const char* kBeamClass = "FF FF 01 00 09 00 43 54 65 73 74 42 65 61 6D";  // "CTestBeam"
// A new-class record: the tag FF FF, schema 1, the name's length as a 16-bit value (0B 00 is 11),
// then the name without a terminator.
constexpr const char* kColumnClass = "FF FF 01 00 0B 00 43 54 65 73 74 43 6F 6C 75 6D 6E";  // "CTestColumn"

TEST(CArchiveObjects, NumberClassesAndObjectsInOneSequence) {
    CTestBeam beam1(0xB1), beam2(0xB2), beam3(0xB3);
    CTestColumn column1(0xC1), column2(0xC2);
    const std::string hex = StoredHex([&](CArchive& ar) {
        ar << &beam1;  // class CTestBeam = 1, beam1 = 2
        ar << &beam2;  // 0x8001, beam2 = 3
        ar << static_cast<CObject*>(nullptr);  // null
        ar << &beam1;  // already written: its own index
        ar << &column1;  // class CTestColumn = 4, column1 = 5
        ar << &beam3;  // 0x8001, beam3 = 6
        ar << &column2;  // 0x8004
    });
    // Classes and objects draw numbers from one counter starting at 1. A class seen before is
    // written as its number with 0x8000 set, low byte first (01 80, 04 80); an object seen before
    // as its plain number (02 00 for beam1), with no content after it.
    EXPECT_EQ(hex, pv::test::HexBytes(std::string(kBeamClass) + " B1  01 80 B2  00 00  02 00  " + kColumnClass +
                                      " C1  01 80 B3  04 80 C2"));

    LoadingArchive ar(hex);
    std::vector<CObject*> read(7);
    for (CObject*& object : read) *ar >> object;
    std::vector<std::unique_ptr<CObject>> owned = {};
    // Entry 2 is null and entry 3 is the same object as entry 0; owning entry 3 as well would
    // delete it twice.
    for (int i : {0, 1, 4, 5, 6}) owned.emplace_back(read[static_cast<size_t>(i)]);

    EXPECT_EQ(read[2], nullptr);
    EXPECT_EQ(read[3], read[0]);
    const std::vector<std::pair<const CRuntimeClass*, BYTE>> expected = {
        {RUNTIME_CLASS(CTestBeam), 0xB1},  {RUNTIME_CLASS(CTestBeam), 0xB2},   {nullptr, 0},
        {RUNTIME_CLASS(CTestBeam), 0xB1},  {RUNTIME_CLASS(CTestColumn), 0xC1}, {RUNTIME_CLASS(CTestBeam), 0xB3},
        {RUNTIME_CLASS(CTestColumn), 0xC2}};
    for (size_t i = 0; i < read.size(); ++i) {
        if (!expected[i].first) continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i]->GetRuntimeClass(), expected[i].first);
        EXPECT_EQ(static_cast<CTestBeam*>(read[i])->mark, expected[i].second);
    }
}

// An owned object is read once: null and new objects are taken, a reference back to an
// object read before is not, whether that one is finished or still being read.
TEST(CArchiveObjects, OwnedObjectsRefuseReferencesBack) {
    // The class is 1, the first beam 2, the null takes no number and the second beam is 3; the
    // closing 02 00 points back to the first beam.
    LoadingArchive ar(std::string(kBeamClass) + " B1  00 00  01 80 B2  02 00");
    std::unique_ptr<CObject> first(ar->ReadOwnedObject(RUNTIME_CLASS(CTestBeam)));
    EXPECT_EQ(ar->ReadOwnedObject(RUNTIME_CLASS(CTestBeam)), nullptr);
    std::unique_ptr<CObject> second(ar->ReadOwnedObject(RUNTIME_CLASS(CTestBeam)));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(static_cast<CTestBeam*>(second.get())->mark, 0xB2);
    try {
        // Handing out the first beam again would give it two owners, so this read has to throw.
        std::unique_ptr<CObject> again(ar->ReadOwnedObject(RUNTIME_CLASS(CTestBeam)));
        ADD_FAILURE() << "a reference back was taken";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
    }
}

// Thousands of objects, each written again later: every one comes back as the object read
// first, whatever the order of the references back.
TEST(CArchiveObjects, ReferencesBackFindTheirObjectAmongThousands) {
    std::vector<CTestBeam> beams;
    // The archive recognises an object by its address, so the vector has to be complete before the
    // first beam is written; growing it later could move them.
    for (int i = 0; i < 3000; ++i) beams.emplace_back(static_cast<BYTE>(i));
    const std::string hex = StoredHex([&](CArchive& ar) {
        for (const CTestBeam& beam : beams) ar << &beam;
        for (auto beam = beams.rbegin(); beam != beams.rend(); ++beam) ar << &*beam;
    });

    LoadingArchive ar(hex);
    std::vector<CObject*> read(2 * beams.size());
    for (CObject*& object : read) *ar >> object;
    // The second half of read repeats the pointers of the first, so just the first half is owned.
    std::vector<std::unique_ptr<CObject>> owned(read.begin(), read.begin() + static_cast<std::ptrdiff_t>(beams.size()));
    for (size_t i = 0; i < beams.size(); ++i) {
        // The references were written in reverse: read[3000] is beam 2999 and read[5999] is beam
        // 0.
        ASSERT_EQ(read[beams.size() + i], read[beams.size() - 1 - i]) << i;
        ASSERT_EQ(static_cast<CTestBeam*>(read[i])->mark, static_cast<BYTE>(i));
    }
}

// The loaded table is kept in blocks: references back reach the objects on either side
// of each block's edge, and a number past the last one read is still refused.
TEST(CArchiveObjects, ReferencesBackReachEveryBlockOfTheLoadedTable) {
    constexpr size_t kPerBlock = mfc_detail::LoadedIndex::kPerBlock;
    // Number 1 is the class, object i has number i + 2.
    std::vector<CTestBeam> beams(2 * kPerBlock + 3);
    // Neighbours get different marks and, 7 being odd, a mark repeats only after 256 objects, so
    // an object from a nearby slot would be noticed.
    for (size_t i = 0; i < beams.size(); ++i) beams[i].mark = static_cast<BYTE>(i * 7);
    // As numbers these are 2, kPerBlock - 1, kPerBlock, kPerBlock + 1, 2 * kPerBlock and the last
    // one given out.
    const std::vector<size_t> backTo = {
        0, kPerBlock - 3, kPerBlock - 2, kPerBlock - 1, 2 * kPerBlock - 2, beams.size() - 1};
    const std::string hex = StoredHex([&](CArchive& ar) {
        for (const CTestBeam& beam : beams) ar << &beam;
        for (const size_t i : backTo) ar << &beams[i];
    });

    LoadingArchive ar(hex);
    std::vector<std::unique_ptr<CObject>> owned;
    for (size_t i = 0; i < beams.size(); ++i) {
        owned.emplace_back(ar->ReadObject(RUNTIME_CLASS(CTestBeam)));
        ASSERT_EQ(static_cast<CTestBeam*>(owned.back().get())->mark, beams[i].mark) << i;
    }
    // A reference back returns a pointer that owned already holds, so it is compared and not owned
    // again.
    for (const size_t i : backTo) EXPECT_EQ(ar->ReadObject(RUNTIME_CLASS(CTestBeam)), owned[i].get()) << i;

    // The next number, with nothing read under it.
    const DWORD next = static_cast<DWORD>(beams.size() + 2);
    pv::test::LoadingArchive past(
        hex + " " + pv::test::Hex(std::string{static_cast<char>(next & 0xFF), static_cast<char>(next >> 8)}));
    // Numbers are given out as records are read, so the whole sequence has to be read before the
    // extra tag is the very next number.
    for (size_t i = 0; i < beams.size() + backTo.size(); ++i) {
        CObject* object = past->ReadObject(nullptr);
        if (i < beams.size()) owned.emplace_back(object);
    }
    try {
        past->ReadObject(nullptr);
        ADD_FAILURE() << "a number past the last one read was taken";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
    }
}

TEST(CArchiveObjects, WritesIndexesFrom0x7FFFAsEscapedDwords) {
    // Fill the index sequence up to 0x7FFE, so the next class gets 0x7FFF.
    std::vector<CTestBeam> filler(0x7FFE);
    CTestBeam beamA(0xAA), beamB(0xBB);
    const std::string hex = StoredHex([&](CArchive& ar) {
        // MapObject takes the numbers 1 to 0x7FFE without writing any bytes.
        for (const CTestBeam& beam : filler) ar.MapObject(&beam);
        ar << &beamA << &beamB << &beamA;
    });
    // The class gets 0x7FFF and beamA 0x8000. From 0x7FFF on, the word FF 7F announces a DWORD: FF
    // 7F 00 80 is 0x80007FFF, class 0x7FFF with the class flag moved to the top bit, and 00 80 00
    // 00 is object 0x8000.
    EXPECT_EQ(hex, pv::test::HexBytes(std::string(kBeamClass) + " AA  FF 7F FF 7F 00 80 BB  FF 7F 00 80 00 00"));

    LoadingArchive ar(hex);
    // The reader has to use up the same numbers first, or the stored references would not match
    // its own count.
    for (const CTestBeam& beam : filler) ar->MapObject(&beam);
    CTestBeam *a = nullptr, *b = nullptr, *again = nullptr;
    *ar >> a >> b >> again;
    std::unique_ptr<CTestBeam> ownA(a), ownB(b);
    EXPECT_EQ(a->mark, 0xAA);
    EXPECT_EQ(b->mark, 0xBB);
    EXPECT_EQ(again, a);
}

TEST(CArchiveObjects, AcceptsOtherSchemasOnlyForVersionableClasses) {
    // CTestPlate (schema 2, versionable) stored with schema 1.
    LoadingArchive ar("FF FF 01 00 0A 00 43 54 65 73 74 50 6C 61 74 65");
    CTestPlate* plate = nullptr;
    *ar >> plate;
    std::unique_ptr<CTestPlate> owned(plate);
    EXPECT_EQ(plate->schemaSeen, 1u);

    // A second object of the class refers to the class record, and reads its schema.
    LoadingArchive two("FF FF 01 00 0A 00 43 54 65 73 74 50 6C 61 74 65  01 80");
    CTestPlate *first = nullptr, *second = nullptr;
    *two >> first >> second;
    std::unique_ptr<CTestPlate> ownFirst(first), ownSecond(second);
    EXPECT_EQ(second->schemaSeen, 1u);

    const std::string stored = StoredHex([](CArchive& ar) {
        CTestPlate p;
        ar << &p;
    });
    EXPECT_EQ(stored.substr(0, 11), "FF FF 02 00");  // the versionable flag is not written
}

TEST(CArchiveObjects, SerializeClassWritesAndChecksAClassTagAlone) {
    const std::string hex = StoredHex([](CArchive& ar) {
        ar.SerializeClass(RUNTIME_CLASS(CTestBeam));
        ar.SerializeClass(RUNTIME_CLASS(CTestBeam));
    });
    // Tags without objects: the full class record first, then 01 80, the number of the class with
    // the class flag.
    EXPECT_EQ(hex, pv::test::HexBytes(std::string(kBeamClass) + " 01 80"));
    LoadingArchive ar(hex);
    ar->SerializeClass(RUNTIME_CLASS(CTestBeam));
    EXPECT_EQ(ar->GetObjectSchema(), 1u);
    // ReadClass is given no expected class here and finds the class through the short tag.
    EXPECT_EQ(ar->ReadClass(), RUNTIME_CLASS(CTestBeam));
}

TEST(CArchiveObjects, RaisesTheCauseThatNamesTheDamage) {
    struct Case {
        const char* what;
        std::string hex;
        const CRuntimeClass* expected;
        int cause;
    };
    // An expected class is given in one case: a beam record where a column is wanted, refused
    // because a beam does not derive from a column. The other cases pass null, which accepts any
    // class, so the error comes from the bytes themselves.
    const std::vector<Case> cases = {
        {"other schema", "FF FF 07 00 09 00 43 54 65 73 74 42 65 61 6D B1", nullptr, CArchiveException::badSchema},
        {"unknown class", "FF FF 01 00 05 00 43 4E 6F 6E 65", nullptr, CArchiveException::badClass},
        {"class not serialisable", "FF FF FF FF 0A 00 43 54 65 73 74 53 68 61 70 65", nullptr,
         CArchiveException::badClass},
        {"unexpected class", std::string(kBeamClass) + " B1", RUNTIME_CLASS(CTestColumn), CArchiveException::badClass},
        {"class index never defined", "03 80", nullptr, CArchiveException::badIndex},
        {"object index never defined", "05 00", nullptr, CArchiveException::badIndex},
        {"object index that names a class", std::string(kBeamClass) + " B1  01 00", nullptr,
         CArchiveException::badIndex},
        {"record cut short", kBeamClass, nullptr, CArchiveException::endOfFile},
        {"class name cut short", "FF FF 01 00 09 00 43 54", nullptr, CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadingArchive ar(c.hex);
        std::vector<std::unique_ptr<CObject>> read;
        try {
            // The loop ends by exception alone. Whole records ahead of the damage, such as the
            // beam before the tag 01 00, are read first and kept in read, which frees them.
            for (;;) read.emplace_back(ar->ReadObject(c.expected));
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause) << e.what();
        }
    }
}

TEST(CArchiveObjects, RefusesToWriteAnObjectThatIsNotSerialisable) {
    CTestShape shape;
    try {
        StoredHex([&](CArchive& ar) { ar << &shape; });
        ADD_FAILURE();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badClass);
    }
}

TEST(CArchiveObjects, ExceptionTextNamesCauseAndFile) {
    const CArchiveException e(CArchiveException::badSchema, "D:\\sys\\Debh.alq");
    EXPECT_STREQ(e.what(), "archive: unsupported schema (D:\\sys\\Debh.alq)");
    const CException& base = e;
    // Seen through the base reference, the object still reports the archive exception as its
    // runtime class.
    EXPECT_TRUE(base.IsKindOf(RUNTIME_CLASS(CArchiveException)));
}

}  // namespace
