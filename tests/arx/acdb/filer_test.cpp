/*
 * Checks that values filed into an in-memory stream come back in the order and type in which they
 * were written, and that objects file their fields through it as expected. A test writes with the
 * typed calls, then compares recordedSequence(), the stream put into words, or reads the values
 * back after rewind(). To try a damaged or cut stream it changes a copy of buffer() and hands it
 * to setBuffer(). The fixture's tests add a database, so that ids and whole objects can be filed,
 * and the last test unloads and reloads the module that supplies the test classes.
 */
#include <string>
#include <tuple>

#include "acdb/memory_filer.h"
#include "acdb/open_object.h"
#include "acdb_fixture.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "acrx/rx_class.h"

namespace {

using ModuleFilingTest = AcDbFixture;

TEST(MemoryFilerTest, RecordsTheTypedSequence) {
    AcDbMemoryFiler filer(AcDb::kUndoFiler);
    EXPECT_EQ(filer.filerType(), AcDb::kUndoFiler);
    filer.writeUInt16(2);
    filer.writeInt32(-7);
    filer.writeInt16(-1);
    // 255 does not fit a signed byte: the cast makes it -1, and the sequence must show it as the
    // number "Int8 -1", not as a character.
    filer.writeInt8(static_cast<Adesk::Int8>(255));
    filer.writeUInt8(2);
    filer.writeUInt32(1);
    filer.writeDouble(0.1);
    filer.writeString("自动计算");
    // A null pointer is accepted and still takes an entry of its own, so the entries after it keep
    // their places.
    filer.writeString(nullptr);
    filer.writePoint2d(AcGePoint2d(1, -2));
    filer.writePoint3d(AcGePoint3d(1.5, 0, -3));
    filer.writeVector3d(AcGeVector3d(0, 0, 1));
    filer.writeAcDbHandle(AcDbHandle("1F"));
    // A null id is filed like any other and shown as 0.
    filer.writeHardPointerId(AcDbObjectId());
    EXPECT_EQ(filer.recordedSequence(),
              (std::vector<std::string>{"UInt16 2", "Int32 -7", "Int16 -1", "Int8 -1", "UInt8 2", "UInt32 1",
                                        "Double 0.1", "String \"自动计算\"", "String \"\"", "Point2d (1, -2)",
                                        "Point3d (1.5, 0, -3)", "Vector3d (0, 0, 1)", "Handle 1F", "HardPointerId 0"}));
}

TEST(MemoryFilerTest, ReadsBackOnlyInOrderAndType) {
    AcDbMemoryFiler filer;
    filer.writeInt32(5);
    filer.writeString("x");
    filer.rewind();
    // Preset to 9, which differs from the 5 in the stream, so that a refused read that still
    // stored something would show.
    Adesk::Int16 wrongType = 9;
    EXPECT_EQ(filer.readInt16(&wrongType), Acad::eFilerError);
    EXPECT_EQ(wrongType, 9);  // left alone
    Adesk::Int32 value = 0;
    EXPECT_EQ(filer.readInt32(&value), Acad::eFilerError);  // a failed filer stays failed

    // rewind() clears the failure as well as going back to the start; without it the reads below
    // would fail too, though their types are right.
    filer.rewind();
    EXPECT_EQ(filer.readInt32(&value), Acad::eOk);
    ACHAR* text = nullptr;
    EXPECT_EQ(filer.readString(&text), Acad::eOk);
    EXPECT_STREQ(text, "x");
    // The text readString gives belongs to the caller, who releases it with acutDelString.
    acutDelString(text);
    // Running out of values has its own status, so a caller can tell the end of the stream from a
    // value of another type.
    EXPECT_EQ(filer.readInt32(&value), Acad::eEndOfFile);
}

// Each kind of value, at each size, reads back as written; stored text holding a nul reads up
// to it, and a text's length running past the stream ends the read.
TEST(MemoryFilerTest, EveryValueReadsBackAsWritten) {
    AcDbMemoryFiler filer;
    filer.writeInt8(-3);
    filer.writeUInt16(65535);
    // This value needs more than 32 bits: cut to its low half it would come back as 0.
    filer.writeInt64(-(Adesk::Int64{1} << 40));
    // A power of two is exact in binary, so the comparison below can ask for equality.
    filer.writeDouble(-0.125);
    filer.writeString("abxc");
    filer.writeBytes("ab\0c", 4);
    filer.writeVector2d(AcGeVector2d(3, -4));
    filer.writePoint3d(AcGePoint3d(1, 2, 3));
    // Where "tail" begins, kept so that the last part can cut the stream down to that one string.
    const std::size_t tailAt = filer.buffer().size();
    filer.writeString("tail");
    std::string bytes = filer.buffer();
    // writeString takes text that ends at a nul, so one inside the text has to be put into the
    // stored bytes. The stored length still says 4: the read gives "ab" but must pass over all
    // four characters, or the readBytes after it would start in the wrong place.
    bytes[bytes.find("abxc") + 2] = '\0';
    filer.setBuffer(bytes);
    Adesk::Int8 i8 = 0;
    Adesk::UInt16 u16 = 0;
    Adesk::Int64 i64 = 0;
    double d = 0;
    ACHAR* text = nullptr;
    char raw[4] = {};
    AcGeVector2d v;
    AcGePoint3d p;
    EXPECT_EQ(filer.readInt8(&i8), Acad::eOk);
    EXPECT_EQ(filer.readUInt16(&u16), Acad::eOk);
    EXPECT_EQ(filer.readInt64(&i64), Acad::eOk);
    EXPECT_EQ(filer.readDouble(&d), Acad::eOk);
    EXPECT_EQ(filer.readString(&text), Acad::eOk);
    EXPECT_STREQ(text, "ab");
    acutDelString(text);
    EXPECT_EQ(filer.readBytes(raw, sizeof raw), Acad::eOk);
    // The length is given because a string made from the literal alone would end at its nul.
    EXPECT_EQ(std::string(raw, sizeof raw), std::string("ab\0c", 4));
    EXPECT_EQ(filer.readVector2d(&v), Acad::eOk);
    EXPECT_EQ(filer.readPoint3d(&p), Acad::eOk);
    EXPECT_EQ(std::make_tuple(i8, u16, i64, d),
              std::make_tuple(Adesk::Int8{-3}, Adesk::UInt16{65535}, -(Adesk::Int64{1} << 40), -0.125));
    EXPECT_EQ(std::make_tuple(v.x, v.y, p.x, p.y, p.z), std::make_tuple(3.0, -4.0, 1.0, 2.0, 3.0));

    // "tail" cut after its second character: its length says more than the stream holds.
    bytes.resize(bytes.size() - 2);
    filer.setBuffer(bytes.substr(tailAt));
    text = nullptr;
    EXPECT_EQ(filer.readString(&text), Acad::eEndOfFile);
    // A failed read hands over no text, so there is nothing to release.
    EXPECT_EQ(text, nullptr);
}

// readText gives the text readString gives, the memory filer's own read (straight from its
// buffer) and the one every filer has alike: up to a stored nul, and the string left as it
// was when the text runs past the stream.
TEST(MemoryFilerTest, TextReadsIntoAStringAsReadStringReadsIt) {
    AcDbMemoryFiler written;
    written.writeString("abxc");
    written.writeString("tail");
    std::string bytes = written.buffer();
    bytes[bytes.find("abxc") + 2] = '\0';
    // This leaves "ab", a nul and "c" whole, then "ta" under a length of 4, so one stream gives
    // each reader a success followed by a failure.
    bytes.resize(bytes.size() - 2);
    using Read = Acad::ErrorStatus (*)(AcDbMemoryFiler&, std::string*);
    // Lambdas that capture nothing convert to plain function pointers. The second names the base
    // class in its call, which bypasses the override and runs the base's own readText.
    const Read reads[] = {
        [](AcDbMemoryFiler& filer, std::string* text) { return filer.readText(text); },
        [](AcDbMemoryFiler& filer, std::string* text) { return filer.AcDbDwgFiler::readText(text); },
    };
    for (const Read read : reads) {
        // Each reader gets a new filer, since the one before ended in a failed state.
        AcDbMemoryFiler filer;
        filer.setBuffer(bytes);
        std::string text = "kept";
        EXPECT_EQ(read(filer, &text), Acad::eOk);
        EXPECT_EQ(text, "ab");
        text = "kept";
        EXPECT_EQ(read(filer, &text), Acad::eEndOfFile);
        EXPECT_EQ(text, "kept");
    }
}

// Booleans travel as one byte; a byte other than 0 or 1 (a damaged stream) reads as true.
TEST(MemoryFilerTest, AnyNonZeroBooleanByteReadsAsTrue) {
    AcDbMemoryFiler filer;
    filer.writeBool(true);
    filer.writeBool(false);
    std::string bytes = filer.buffer();
    // Two booleans take four bytes, two for each, with the value in the second: the values are at
    // indexes 1 and 3. The change below relies on this, so another layout must stop the test here.
    ASSERT_EQ(bytes.size(), 4u);
    bytes[1] = '\x71';
    filer.setBuffer(bytes);
    EXPECT_EQ(filer.recordedSequence(), (std::vector<std::string>{"Bool true", "Bool false"}));
    // Each starts as the opposite of what is expected, so a read that stores nothing is noticed.
    bool first = false, second = true;
    EXPECT_EQ(filer.readBool(&first), Acad::eOk);
    EXPECT_EQ(filer.readBool(&second), Acad::eOk);
    // Compared as int, since a bool that merely took over the raw byte could pass as true without
    // being 1.
    EXPECT_EQ(static_cast<int>(first), 1);
    EXPECT_EQ(static_cast<int>(second), 0);
}

// Filers that stay in the process carry the id itself; a file names objects by handle
// only, so an id value found in a file is refused rather than followed.
TEST_F(ModuleFilingTest, AnIdValueInAFileIsRefusedNotFollowed) {
    const AcDbObjectId node = addNode();
    for (AcDb::FilerType type : {AcDb::kCopyFiler, AcDb::kFileFiler}) {
        AcDbMemoryFiler filer(type, db_.get());
        filer.writeHardPointerId(node);
        filer.rewind();
        AcDbHardPointerId read;
        EXPECT_EQ(filer.readHardPointerId(&read), Acad::eOk);
        // Both kinds of filer bring the same id back, as long as the one that wrote the stream
        // also reads it.
        EXPECT_EQ(read, node);
    }
    AcDbMemoryFiler inProcess(AcDb::kCopyFiler, db_.get());
    inProcess.writeHardPointerId(node);
    AcDbMemoryFiler file(AcDb::kFileFiler, db_.get());
    // The bytes hold an id value as the copy filer wrote it; only the kind of filer reading them
    // has changed.
    file.setBuffer(inProcess.buffer());
    AcDbHardPointerId read = node;
    EXPECT_EQ(file.readHardPointerId(&read), Acad::eDwgObjectImproperlyRead);
    EXPECT_EQ(read, node);  // left alone
}

// A table holds records of its own kind and a block holds entities; a stream naming
// anything else is damaged, and the owner keeps the list it had.
TEST_F(ModuleFilingTest, AnOwnerListNamingAnotherKindOfObjectIsRefused) {
    const AcDbObjectId beam = addBeam(3);
    struct Case {
        const char* what;
        AcDbObjectId owner;
        const char* name;
        AcDbObjectId owned;
    };
    const Case cases[] = {
        {"a block record in the layer table", db_->layerTableId(), nullptr, db_->modelSpaceId()},
        {"a layer record in model space", db_->modelSpaceId(), ACDB_MODEL_SPACE, db_->clayer()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> before = recorded(c.owner, AcDb::kFileFiler);
        AcDbMemoryFiler filer(AcDb::kFileFiler, db_.get());
        if (c.name != nullptr) filer.writeString(c.name);  // a block record files its name first
        // The count comes first, then the ids. In the model space case the beam is a rightful
        // member, so the layer record ahead of it is what the read must refuse; one wrong entry
        // spoils the whole list.
        filer.writeInt32(2);
        filer.writeHardOwnershipId(c.owned);
        filer.writeHardOwnershipId(beam);
        filer.rewind();
        AcDbObject* owner = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(owner, c.owner, AcDb::kForWrite), Acad::eOk);
        // Called directly, dwgInFields expects the stream to begin with the class's own fields, so
        // nothing of the host's data is written above.
        EXPECT_EQ(owner->dwgInFields(&filer), Acad::eDwgObjectImproperlyRead);
        owner->close();
        EXPECT_EQ(recorded(c.owner, AcDb::kFileFiler), before);
    }
}

TEST(HandleTest, HexadecimalTextAndParts) {
    struct Case {
        const char* text;
        Adesk::UInt32 high;
        Adesk::UInt32 low;
        const char* ascii;
    };
    const Case cases[] = {
        {"1F", 0, 0x1F, "1F"},
        {"00ab", 0, 0xAB, "AB"},
        {"123456789", 0x1, 0x23456789, "123456789"},
        {"fedcba9876543210", 0xFEDCBA98, 0x76543210, "FEDCBA9876543210"},  // every digit
        {"", 0, 0, "0"},
        {"12G", 0, 0, "0"},  // not hexadecimal: null
    };
    // The last eight digits make the low part and those before them the high part: "123456789"
    // gives 1 and 0x23456789. On the way back leading zeros go and letters become capitals, so
    // "00ab" returns as "AB".
    for (const Case& c : cases) {
        const AcDbHandle handle(c.text);
        EXPECT_EQ(handle.high(), c.high) << c.text;
        EXPECT_EQ(handle.low(), c.low) << c.text;
        // A 64-bit handle has at most 16 hexadecimal digits, and the closing nul makes 17.
        char buffer[17];
        ASSERT_TRUE(handle.getIntoAsciiBuffer(buffer));
        EXPECT_STREQ(buffer, c.ascii);
    }
    // "ABC" needs four characters with its nul; given room for two, the call reports failure.
    char small[2];
    EXPECT_FALSE(AcDbHandle("ABC").getIntoAsciiBuffer(small, sizeof small));
}

TEST_F(ModuleFilingTest, ModuleClassFilesItsFieldsExactly) {
    // Made first, because its handle goes into the second beam and is expected among that beam's
    // fields.
    const AcDbObjectId partner = addBeam(1);
    const AcDbObjectId beam = addBeam(7.25, "钢梁", partner.handle());
    EXPECT_EQ(recorded(beam, AcDb::kFileFiler),
              (std::vector<std::string>{"UInt16 1", "Point3d (0, 0, 0)", "Point3d (7.25, 0, 0)", "String \"钢梁\"",
                                        "Handle " + partner.handle().asciiText(), "Int32 0"}));
    // dwgOut adds the host's data before the class's own fields.
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForRead), Acad::eOk);
    AcDbMemoryFiler filer(AcDb::kFileFiler, db_.get());
    entity->dwgOut(&filer);
    entity->close();
    const std::vector<std::string> all = filer.recordedSequence();
    // Only the first six entries are fixed here, those ahead of the class's own fields.
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 6),
              (std::vector<std::string>{"Int32 0", "HardOwnershipId 0", "String \"0\"", "UInt16 256", "Int8 0",
                                        "String \"ByLayer\""}));
}

TEST_F(ModuleFilingTest, NodeFilesItsFieldsExactly) {
    const AcDbObjectId node = addNode();
    const std::vector<std::string> fields = {"UInt16 1", "Point3d (0, 0, 0)"};
    // A wblock clone also names the owner, model space, ahead of the fields; the other three kinds
    // of filer get the fields alone.
    std::vector<std::string> wblockFields = {"HardPointerId " + db_->modelSpaceId().handle().asciiText()};
    wblockFields.insert(wblockFields.end(), fields.begin(), fields.end());
    struct Case {
        AcDb::FilerType type;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {AcDb::kFileFiler, fields},
        {AcDb::kCopyFiler, fields},
        {AcDb::kUndoFiler, fields},
        {AcDb::kWblockCloneFiler, wblockFields},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recorded(node, c.type), c.expected) << "filer type " << c.type;
    }
}

}  // namespace

namespace {

TEST(TestModuleTest, UnloadRemovesItsClassesAndReloadRegistersThemAgain) {
    loadTestModule();
    ASSERT_NE(acrxFindClass("ArxTestBeam"), nullptr);
    EXPECT_STREQ(acrxFindClass("ArxTestNode")->dxfName(), "ArxTestNODE");
    EXPECT_STREQ(acrxFindClass("ArxTestNode")->appName(), "ArxTestModule");
    EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(ARX_TEST_MODULE_PATH));
    AcCommandLineTranscript& transcript = AcCommandLineTranscript::instance();
    // Drops what was written up to now, so that the next take() shows the unload message alone.
    transcript.clear();
    ASSERT_TRUE(acrxDynamicLinker->unloadModule(ARX_TEST_MODULE_PATH, false));
    // take() also empties the transcript, which is why the one after the reload shows only the
    // init message.
    EXPECT_EQ(transcript.take(), "ArxTestModule: kUnloadAppMsg\n");
    EXPECT_EQ(acrxFindClass("ArxTestBeam"), nullptr);
    EXPECT_EQ(acrxFindClass("ArxTestNode"), nullptr);
    // Besides being checked, this leaves the module loaded when the test ends.
    ASSERT_TRUE(acrxDynamicLinker->loadModule(ARX_TEST_MODULE_PATH, false));
    EXPECT_EQ(transcript.take(), "ArxTestModule: kInitAppMsg\n");
    EXPECT_NE(acrxFindClass("ArxTestBeam"), nullptr);
}

}  // namespace
