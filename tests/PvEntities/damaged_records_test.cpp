// Damaged or hostile records: each is refused with an error status, allocates nothing
// from a count it has not checked, and leaves the entity as it was (or, read into a copy
// dropped afterwards, is refused all the same).

#include <functional>

#include "PvEntities/Markers.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/SteelNode.h"
#include "acdbgeom/line.h"
#include "acrx/acut.h"
#include "entities_fixture.h"

namespace {

using Seq = std::vector<std::string>;
using Writer = std::function<void(AcDbDwgFiler*)>;

// Writes a base-entity record whose placement part and cut part the case supplies.
std::string baseRecord(Adesk::Int8 bodyFlag, Adesk::Int32 posKind, const Writer& placement, const Writer& cuts) {
    // The order of these writes is the order in which the reader takes the fields, so a case can
    // damage one part while those before it stay readable.
    AcDbMemoryFiler filer;
    filer.writeUInt16(3);
    filer.writeInt32(0);
    filer.writePoint3d(AcGePoint3d(0, 0, 0));
    PvSteelPline pline;
    pline.addVertexAt(0, AcGePoint2d(5, 5));
    pline.dwgOutFields(&filer);
    // This name and the single vertex above differ from what sampleEntity sets, so a field left
    // over from a refused read shows up in the comparison.
    filer.writeString("DAMAGED");
    filer.writeString("");
    filer.writeInt8(bodyFlag);
    filer.writeInt32(303);
    filer.writeInt32(posKind);
    // A null writer adds nothing. That suits placement kind 0, which the cases here use without
    // placement data.
    if (placement) placement(&filer);
    filer.writeUInt32(0);
    filer.writeInt32(0);
    // With a null writer the stream ends where the cut count should come, which is how the "record
    // cut short" case is made.
    if (cuts) cuts(&filer);
    return filer.buffer();
}

// A count of zero is a complete cut part, so a case using it has to be refused for something else
// in its record.
void noCuts(AcDbDwgFiler* filer) { filer->writeInt32(0); }

// A profile placement stream whose curve part the case supplies.
Writer profileStream(const Writer& curve) {
    // The curve writer is captured by value because the returned function runs after this call's
    // parameter is gone.
    return [curve](AcDbDwgFiler* filer) {
        filer->writeUInt16(1);
        filer->writeUInt16(1);
        filer->writePoint3d(AcGePoint3d(0, 0, 0));
        // Without a curve writer the fixed tail follows at once, so a reader expecting a curve
        // meets other data in its place.
        if (curve) curve(filer);
        filer->writeInt32(8);
        for (int i = 0; i < 4; ++i) filer->writeDouble(0);
        filer->writeInt32(0);
        // Indices 0, 5, 10 and 15 get 1 and the rest 0: a 4 x 4 identity matrix.
        for (int i = 0; i < 16; ++i) filer->writeDouble(i % 5 == 0 ? 1 : 0);
    };
}

void lineData(AcDbDwgFiler* filer) {
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 10));
    line.dwgOutFields(filer);
    // The end points follow the line's own fields as separate values, here (0,0,0) and (0,0,10).
    filer->writePoint3d(line.startPoint());
    filer->writePoint3d(line.endPoint());
}

// The entity every case reads into.
std::unique_ptr<PvSteelData> sampleEntity() {
    // Vertices, name, kind, cut and placement are all given values, so a refused read that changed
    // or dropped one of them would alter the recorded sequence.
    auto entity = std::make_unique<PvSteelData>();
    entity->addVertexAt(0, AcGePoint2d(1, 1));
    entity->addVertexAt(1, AcGePoint2d(2, 2));
    entity->SetAttName("KEEP");
    entity->SetKind(Object::kSteelColumn);
    AcArray<AcGePlane> planes;
    planes.append(AcGePlane(AcGePoint3d(0, 0, 1), AcGeVector3d::kZAxis));
    entity->AddCut(planes);
    auto* pos = new ObjXBLIPos();
    AcDbLine path(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    pos->SetCurve(&path);
    entity->SetObjectPos(pos);
    return entity;
}

TEST(DamagedRecordTest, IsRefusedAndLeavesTheEntityAsItWas) {
    struct Case {
        const char* what;
        std::string bytes;
        // A count states more items than the stream holds: the read must stop at the count,
        // before it makes room for or reads a single item.
        bool countOutOfReach = false;
    };
    Case cases[] = {
        {"unknown placement kind", baseRecord(0, 7, nullptr, noCuts)},
        {"path type byte outside the three curves", baseRecord(
                                                        0, kXBLIPos,
                                                        [](AcDbDwgFiler* f) {
                                                            f->writeUInt16(1);
                                                            // The byte 9 is followed by a full profile stream
                                                            // with a line, so the data does not simply run out
                                                            // after it.
                                                            f->writeUInt8(9);
                                                            profileStream(lineData)(f);
                                                        },
                                                        noCuts)},
        {"column placement without its path", baseRecord(
                                                  0, kDJBZPos,
                                                  [](AcDbDwgFiler* f) {
                                                      f->writeUInt16(1);
                                                      profileStream(nullptr)(f);
                                                  },
                                                  noCuts)},
        {"cut count beyond the stream",
         baseRecord(0, 0, nullptr,
                    [](AcDbDwgFiler* f) {
                        f->writeInt32(2000000000);
                        // One empty cut does follow, so a reader that trusted the count would find
                        // a first item to read.
                        CGeCut().dwgOutFields(f);
                    }),
         true},
        {"negative cut count", baseRecord(0, 0, nullptr, [](AcDbDwgFiler* f) { f->writeInt32(-4); }), true},
        {"plane count beyond the stream",
         baseRecord(0, 0, nullptr,
                    [](AcDbDwgFiler* f) {
                        f->writeInt32(1);
                        f->writeUInt16(1);
                        // One cut that claims 1073741824 planes, with nothing after the count.
                        f->writeInt32(1 << 30);
                    }),
         true},
        {"plane without a normal", baseRecord(0, 0, nullptr,
                                              [](AcDbDwgFiler* f) {
                                                  f->writeInt32(1);
                                                  f->writeUInt16(1);
                                                  f->writeInt32(1);
                                                  f->writePoint3d(AcGePoint3d(0, 0, 0));
                                                  // The count of one plane is honest here; it is the
                                                  // zero-length normal that has to be refused, so the
                                                  // case does not set countOutOfReach.
                                                  f->writeVector3d(AcGeVector3d(0, 0, 0));
                                              })},
        {"record cut short", baseRecord(0, 0, nullptr, nullptr)},
        {"body data for an entity without body", baseRecord(1, 0, nullptr, noCuts)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new entity, so a fault in restoring one cannot affect the next.
        auto entity = sampleEntity();
        const Seq before = RecordedOf(*entity);
        AcDbMemoryFiler stream;
        stream.setBuffer(c.bytes);
        EXPECT_NE(entity->dwgInFields(&stream), Acad::eOk);
        if (c.countOutOfReach) {
            // The filer's own status is checked because the return value above is held only to be
            // some error, which would not show that the count was what stopped the read.
            EXPECT_EQ(stream.filerStatus(), Acad::eDwgObjectImproperlyRead);
        }
        EXPECT_EQ(RecordedOf(*entity), before);

        // A read into a fresh entity dropped afterwards (a save's read-back) stages nothing
        // to put back, and refuses the record alike.
        PvSteelData dropped;
        // A second filer starts again at the first byte with a clean status. The contents of the
        // dropped entity are not compared, since nothing is restored there.
        AcDbMemoryFiler readBack;
        readBack.setBuffer(c.bytes);
        readBack.setReadsIntoDroppedCopy(true);
        EXPECT_NE(dropped.dwgInFields(&readBack), Acad::eOk);
    }
}

TEST(DamagedRecordTest, NamesTheClassThatHasNoBody) {
    // Every entity class with a body makes one before reading; a plain steel entity
    // has none and names itself.
    AcCommandLineTranscript::instance().clear();
    PvSteelData data;
    AcDbMemoryFiler whole;
    // Body flag 1 is the one departure from an otherwise complete record: no placement and zero
    // cuts.
    whole.setBuffer(baseRecord(1, 0, nullptr, noCuts));
    EXPECT_EQ(data.dwgInFields(&whole), Acad::eInvalidInput);
    // The comparison is exact, and the transcript was cleared before the read, so any further
    // message would fail it too.
    EXPECT_EQ(AcCommandLineTranscript::instance().take(), "子类other未准备m_pEntity对象\n");
}

TEST(DamagedRecordTest, BraceWithTooFewHandlesKeepsItsBasePart) {
    PvCompositeBrace brace;
    brace.SetAttName("KEEP");
    AcArray<AcDbHandle> handles;
    handles.append(AcDbHandle(0x2A));
    brace.SetSubBraces(handles);
    const Seq before = RecordedOf(brace);
    AcDbMemoryFiler stream;
    stream.setBuffer(baseRecord(0, 0, nullptr, noCuts));
    // The argument is built from the old buffer before setBuffer replaces it. The result is a
    // whole base part, then a count of 1000000 handles with a single handle behind it. The base
    // part therefore reads well before the failure, and still the name must be KEEP afterwards,
    // not DAMAGED.
    stream.setBuffer(stream.buffer() + [] {
        AcDbMemoryFiler count;
        count.writeInt32(1000000);
        count.writeAcDbHandle(AcDbHandle(0x30));
        return count.buffer();
    }());
    EXPECT_NE(brace.dwgInFields(&stream), Acad::eOk);
    EXPECT_EQ(RecordedOf(brace), before);
}

TEST(DamagedRecordTest, NodeRecordCountsAreChecked) {
    // The two values stand for both ends of the range: a negative count and the largest 32-bit
    // one, 2147483647.
    for (Adesk::Int32 count : {-1, 0x7FFFFFFF}) {
        SCOPED_TRACE(count);
        AcDbMemoryFiler stream;
        stream.writeUInt16(1);
        stream.writeInt32(count);
        stream.rewind();
        CNodeLocalize record(1, 1, 0, 0, 0);
        EXPECT_NE(record.dwgInFields(&stream), Acad::eOk);
        // The record was constructed with one member and one plate, and the refused count must not
        // have resized either list.
        EXPECT_EQ(record.GetMemberNum(), 1);
        EXPECT_EQ(record.GetPlateNum(), 1);
    }
    // A presence byte that is not there is a failed read, not a present part.
    AcDbMemoryFiler shortPart;
    shortPart.writeUInt16(1);
    shortPart.rewind();
    CBoltLocalize bolt;
    EXPECT_NE(bolt.dwgInFields(&shortPart), Acad::eOk);
    EXPECT_EQ(bolt.GetRealBolt(), nullptr);
}

TEST(PathlessPlacementTest, WritesOnlyRecordsItsReaderCanRead) {
    struct Case {
        const char* what;
        ObjectPos* pos;
        bool hasPath;
    };
    auto* column = new ObjDJBZPos();
    column->SetPoint(AcGePoint2d(3, 4));
    column->SetBottom(0);
    // Heights are set but no path, so writing the column must not depend on an earlier update.
    column->SetTop(12);
    const Case cases[] = {
        {"column before its update", column, true},
        {"path placement without a curve", new ObjXBLIPos(), false},
        {"bare placement without a curve", new ObjZDZCPos(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PvSteelData entity;
        entity.SetObjectPos(c.pos);
        AcDbMemoryFiler filer;
        entity.dwgOutFields(&filer);
        filer.rewind();
        PvSteelData read;
        ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
        // Reaching the end exactly shows that the reader took as much as the writer wrote;
        // leftover bytes would shift whatever followed in a longer record.
        EXPECT_TRUE(filer.atEnd());
        ASSERT_NE(read.GetObjectPos(), nullptr);
        EXPECT_EQ(read.GetObjectPos()->GetObjPosKind(), c.pos->GetObjPosKind());
        EXPECT_EQ(RecordedOf(read), RecordedOf(entity));
    }
    // The column's path comes from its heights.
    PvSteelData entity;
    // SetBottom is not called here, yet the path is expected to start at z = 0, so this also pins
    // the default bottom height.
    auto* fresh = new ObjDJBZPos();
    fresh->SetPoint(AcGePoint2d(3, 4));
    fresh->SetTop(12);
    entity.SetObjectPos(fresh);
    AcDbMemoryFiler filer;
    entity.dwgOutFields(&filer);
    filer.rewind();
    PvSteelData read;
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
    // The cast is unchecked and relies on the record having been written from an ObjDJBZPos.
    const auto* readColumn = static_cast<const ObjProfilePos*>(read.GetObjectPos());
    // The clone belongs to the caller, hence the unique_ptr.
    std::unique_ptr<AcDbLine> line(readColumn->GetCurveClone());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->startPoint(), AcGePoint3d(3, 4, 0));
    EXPECT_EQ(line->endPoint(), AcGePoint3d(3, 4, 12));
}

TEST(PathlessPlacementTest, OnlyFileableCurvesAreTaken) {
    ObjXBLIPos pos;
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    EXPECT_TRUE(pos.SetCurve(&line));
    EXPECT_FALSE(pos.SetCurve(nullptr));
    PvSteelPline derived;  // a polyline of another class than the host's
    derived.addVertexAt(0, AcGePoint2d(0, 0));
    derived.addVertexAt(1, AcGePoint2d(1, 0));
    // Being derived from the host's polyline is not enough, and a refusal must leave the curve set
    // earlier in place, which the last check confirms by finding a line.
    EXPECT_FALSE(pos.SetCurve(&derived));
    EXPECT_EQ(pos.GetCurve()->isA(), AcDbLine::desc());
}

}  // namespace
