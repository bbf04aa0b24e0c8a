// Every count a drawing's reader reads is held to what the rest of the stream can still
// hold before it decides an allocation: a count set far beyond the stream, in the file's
// head and in a record of each class that files one, is refused with
// eDwgObjectImproperlyRead, where the record as saved reads.

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "PvEntities/GeCut.h"
#include "PvEntities/Markers.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "acdb/dictionary.h"
#include "acdb/layer_table.h"
#include "acdb/linetype_table.h"
#include "acdb/open_object.h"
#include "acdb/xrecord.h"
#include "acdbgeom/attribute.h"
#include "acdbgeom/block_reference.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acdbgeom/polyline3d.h"
#include "acrx/resbuf.h"
#include "acrx/result_codes.h"
#include "acrx/rx_class.h"
#include "acsolid/region.h"
#include "acsolid/solid3d.h"
#include "entities_fixture.h"
#include "temp_dir.h"

namespace {

using ItemType = AcDbMemoryFiler::ItemType;

// Where a value of a typed stream lies: its type and its payload's first byte.
struct Value {
    ItemType type;
    std::size_t at;
};

// The values of a typed stream in order (a text's or bytes' payload read as one value).
std::vector<Value> ValuesOf(const std::string& stream) {
    std::vector<Value> values;
    std::size_t at = 0;
    while (at < stream.size()) {
        const auto type = static_cast<ItemType>(stream[at++]);
        std::size_t size = 0;
        switch (type) {
            case ItemType::kHardOwnershipId:
            case ItemType::kSoftOwnershipId:
            case ItemType::kHardPointerId:
            case ItemType::kSoftPointerId:
            case ItemType::kPoint2d:
            case ItemType::kVector2d: size = 16; break;
            case ItemType::kPoint3d:
            case ItemType::kVector3d: size = 24; break;
            case ItemType::kBool:
            case ItemType::kInt8:
            case ItemType::kUInt8: size = 1; break;
            case ItemType::kInt16:
            case ItemType::kUInt16: size = 2; break;
            case ItemType::kInt32:
            case ItemType::kUInt32: size = 4; break;
            case ItemType::kString: {
                Adesk::UInt32 length = 0;
                std::memcpy(&length, stream.data() + at, sizeof length);
                size = sizeof length + length;
                break;
            }
            case ItemType::kBytes: {
                Adesk::UInt64 count = 0;
                std::memcpy(&count, stream.data() + at, sizeof count);
                size = sizeof count + count;
                break;
            }
            default: size = 8; break;  // handles, 64-bit numbers, doubles
        }
        values.push_back({type, at});
        at += size;
    }
    return values;
}

template <typename T>
ItemType TypeOf() {
    if constexpr (std::is_same_v<T, Adesk::UInt32>) return ItemType::kUInt32;
    if constexpr (std::is_same_v<T, Adesk::UInt64>) return ItemType::kUInt64;
    return ItemType::kInt32;
}

// The stream with its one value of the count's type that reads `sound` set to `stated`;
// the test fails unless exactly one value of the stream is that.
template <typename T>
std::string WithCount(std::string stream, T sound, T stated) {
    std::vector<std::size_t> found;
    for (const Value& value : ValuesOf(stream))
        if (value.type == TypeOf<T>() && std::memcmp(stream.data() + value.at, &sound, sizeof sound) == 0)
            found.push_back(value.at);
    EXPECT_EQ(found.size(), 1u) << "the count " << sound << " is not one value of its record";
    if (found.size() == 1) std::memcpy(stream.data() + found.front(), &stated, sizeof stated);
    return stream;
}

// The one value of the type in the stream (a solid's count of bytes).
template <typename T>
T SoleValue(const std::string& stream) {
    T sole{};
    int found = 0;
    for (const Value& value : ValuesOf(stream)) {
        if (value.type != TypeOf<T>()) continue;
        std::memcpy(&sole, stream.data() + value.at, sizeof sole);
        ++found;
    }
    EXPECT_EQ(found, 1);
    return sole;
}

// The stream's value of the count's type at that place among all its values, set to `stated`.
template <typename T>
std::string WithValueAt(std::string stream, std::size_t index, T stated) {
    const std::vector<Value> values = ValuesOf(stream);
    EXPECT_LT(index, values.size());
    if (index >= values.size()) return stream;
    EXPECT_EQ(values[index].type, TypeOf<T>());
    std::memcpy(stream.data() + values[index].at, &stated, sizeof stated);
    return stream;
}

constexpr Adesk::Int32 kManyItems = 0x7FFFFFFF;
constexpr Adesk::UInt32 kManyBytes = 4294906255u;  // as in a damaged drawing found

class DrawingCountsTest : public EntitiesFixture {
protected:
    // The record the object files in a drawing, and its read into a fresh object of its class.
    std::string recordOf(AcDbObjectId id) {
        AcDbObject* object = nullptr;
        EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
        AcDbMemoryFiler filer(AcDb::kFileFiler, db_.get());
        EXPECT_EQ(object->dwgOut(&filer), Acad::eOk);
        object->close();
        return filer.buffer();
    }
    std::function<Acad::ErrorStatus(AcDbMemoryFiler&)> readerOf(AcDbObjectId id) {
        return [id](AcDbMemoryFiler& filer) {
            AcDbObject* object = nullptr;
            if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return Acad::eNullObjectPointer;
            std::unique_ptr<AcDbObject> copy(AcDbObject::cast(object->isA()->create()));
            object->close();
            return copy->dwgIn(&filer);
        };
    }
    // A part the entities file inside their records, and its read into a fresh one.
    template <typename Part>
    static std::string recordOfPart(const Part& part) {
        AcDbMemoryFiler filer;
        part.dwgOutFields(&filer);
        return filer.buffer();
    }
    template <typename Part>
    static Acad::ErrorStatus readPart(AcDbMemoryFiler& filer) {
        Part part;
        return part.dwgInFields(&filer);
    }

    AcDbObjectId addXrecord(AcDbDictionary* dictionary, const char* key) {
        auto* record = new AcDbXrecord();
        resbuf* chain = acutBuildList(RTSTR, "a", RTSTR, "b", RTREAL, 1.5, RTSTR, "c", RTREAL, 2.5, 0);
        record->setFromRbChain(*chain);
        acutRelRb(chain);
        AcDbObjectId id;
        EXPECT_EQ(dictionary->setAt(key, record, id), Acad::eOk);
        record->close();
        return id;
    }
};

TEST_F(DrawingCountsTest, EveryCountBeyondTheStreamIsRefusedBeforeItsItems) {
    // Six layers beside "0"; a line type of three dashes.
    for (const char* layer : {"L1", "L2", "L3", "L4", "L5", "L6"}) addLayer(layer);
    AcDbLinetypeTable* linetypes = nullptr;
    ASSERT_EQ(db_->getLinetypeTable(linetypes, AcDb::kForWrite), Acad::eOk);
    auto* dashed = new AcDbLinetypeTableRecord();
    dashed->setName("DASHED");
    dashed->setNumDashes(3);
    for (int i = 0; i < 3; ++i) dashed->setDashLengthAt(i, 10.0 - 7 * i);
    AcDbObjectId dashedId;
    ASSERT_EQ(linetypes->add(dashedId, dashed), Acad::eOk);
    dashed->close();
    linetypes->close();
    // A dictionary of six xrecords of five items, the first with two reactors.
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(db_->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
    auto* data = new AcDbDictionary();
    AcDbObjectId dataId;
    ASSERT_EQ(named->setAt("DATA", data, dataId), Acad::eOk);
    named->close();
    AcDbObjectId xrecordId;
    for (const char* key : {"K1", "K2", "K3", "K4", "K5", "K6"}) {
        const AcDbObjectId id = addXrecord(data, key);
        if (xrecordId.isNull()) xrecordId = id;
    }
    data->close();
    AcDbObject* xrecord = nullptr;
    ASSERT_EQ(acdbOpenObject(xrecord, xrecordId, AcDb::kForWrite), Acad::eOk);
    xrecord->addPersistentReactor(dataId);
    xrecord->addPersistentReactor(db_->namedObjectsDictionaryId());
    xrecord->close();

    // Entities that file counted lists: model space holds nine.
    auto* pline = new AcDbPolyline();
    for (int i = 0; i < 5; ++i) pline->addVertexAt(i, AcGePoint2d(i, i * i));
    const AcDbObjectId plineId = append(pline);
    const AcDbObjectId poly3dId = append(
        new AcDb3dPolyline(AcDb::k3dSimplePoly,
                           AcGePoint3dArray{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}, {2, 2, 2}, {3, 0, 1}}, false));
    auto* reference = new AcDbBlockReference(AcGePoint3d(1, 2, 0), db_->modelSpaceId());
    for (const char* tag : {"MARK", "SIZE"}) {
        ASSERT_EQ(reference->appendAttribute(new AcDbAttribute(AcGePoint3d(0, 0, 0), "A", tag)), Acad::eOk);
    }
    const AcDbObjectId referenceId = append(reference);
    auto* solid = new AcDb3dSolid();
    ASSERT_EQ(solid->createBox(10, 20, 30), Acad::eOk);
    const AcDbObjectId solidId = append(solid);
    AcDbLine edges[] = {AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)),
                        AcDbLine(AcGePoint3d(4, 0, 0), AcGePoint3d(4, 3, 0)),
                        AcDbLine(AcGePoint3d(4, 3, 0), AcGePoint3d(0, 0, 0))};
    AcDbVoidPtrArray curves, regions;
    for (AcDbLine& edge : edges) curves.append(&edge);
    ASSERT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
    ASSERT_EQ(regions.length(), 1);
    const AcDbObjectId regionId = append(static_cast<AcDbRegion*>(regions[0]));
    auto* bolts = new PvBoltGroup();
    for (int i = 0; i < 11; ++i) ASSERT_EQ(bolts->AddBoltDef(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 0, 20)), Acad::eOk);
    const AcDbObjectId boltsId = append(bolts);
    auto* brace = new PvCompositeBrace();
    AcArray<AcDbHandle> subBraces;
    for (Adesk::UInt64 handle = 0x31; handle < 0x36; ++handle) subBraces.append(AcDbHandle(handle));
    brace->SetSubBraces(subBraces);
    const AcDbObjectId braceId = append(brace);
    append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1)));
    append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 1, 1)));

    // Parts of steel records: a cut list of three cuts, one of five planes; a node's
    // records, four members.
    CGeCutList cuts;
    AcArray<AcGePlane> fivePlanes, onePlane;
    for (int i = 0; i < 5; ++i) fivePlanes.append(AcGePlane(AcGePoint3d(0, 0, i), AcGeVector3d::kZAxis));
    onePlane.append(AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis));
    ASSERT_TRUE(cuts.Add(fivePlanes) && cuts.Add(onePlane) && cuts.Add(onePlane));
    const CNodeLocalize node(4, 1, 0, 0, 0);

    // The drawing as saved: the file's own counts.
    pv::test::TempDir dir;
    const std::string path = dir.File("counts.dwg");
    ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
    const std::string file = pv::test::TempDir::Read(path);
    const auto readFile = [&dir](AcDbMemoryFiler& stream) {
        const std::string changed = dir.Write("changed.dwg", stream.buffer());
        AcDbDatabase read(false, true);
        return read.readDwgFile(changed.c_str());
    };
    // The head's values: format text, version, next handle, then the class count, six
    // values a class, eleven roots, the object count; then an object's class, handle,
    // owner and size.
    Adesk::Int32 classes = 0;
    std::memcpy(&classes, file.data() + ValuesOf(file)[3].at, sizeof classes);
    const std::size_t objectCountAt = 4 + 6 * static_cast<std::size_t>(classes) + 11;

    struct Case {
        const char* what;
        std::string sound;
        std::string stated;
        std::function<Acad::ErrorStatus(AcDbMemoryFiler&)> read;
    };
    const Case cases[] = {
        {"the file's classes", file, WithValueAt(file, 3, kManyItems), readFile},
        {"the file's objects", file, WithValueAt(file, objectCountAt, kManyItems), readFile},
        {"an object's bytes in the file", file, WithValueAt(file, objectCountAt + 4, Adesk::UInt64{1} << 40), readFile},
        {"an object's reactors", recordOf(xrecordId), WithCount(recordOf(xrecordId), 2, kManyItems),
         readerOf(xrecordId)},
        {"an xrecord's items", recordOf(xrecordId), WithCount(recordOf(xrecordId), 5, kManyItems), readerOf(xrecordId)},
        {"a dictionary's entries", recordOf(dataId), WithCount(recordOf(dataId), 6, kManyItems), readerOf(dataId)},
        {"a table's records", recordOf(db_->layerTableId()), WithCount(recordOf(db_->layerTableId()), 7, kManyItems),
         readerOf(db_->layerTableId())},
        {"a block's entities", recordOf(db_->modelSpaceId()), WithCount(recordOf(db_->modelSpaceId()), 9, kManyItems),
         readerOf(db_->modelSpaceId())},
        {"a line type's dashes", recordOf(dashedId), WithCount(recordOf(dashedId), 3, kManyItems), readerOf(dashedId)},
        {"a polyline's vertices", recordOf(plineId), WithCount(recordOf(plineId), 5, kManyItems), readerOf(plineId)},
        {"a 3D polyline's vertices", recordOf(poly3dId), WithCount(recordOf(poly3dId), 6, kManyItems),
         readerOf(poly3dId)},
        {"a block reference's attributes", recordOf(referenceId), WithCount(recordOf(referenceId), 2, kManyItems),
         readerOf(referenceId)},
        {"a solid's bytes", recordOf(solidId),
         WithCount(recordOf(solidId), SoleValue<Adesk::UInt32>(recordOf(solidId)), kManyBytes), readerOf(solidId)},
        {"a region's bytes", recordOf(regionId),
         WithCount(recordOf(regionId), SoleValue<Adesk::UInt32>(recordOf(regionId)), kManyBytes), readerOf(regionId)},
        {"a bolt group's bolts", recordOf(boltsId), WithCount(recordOf(boltsId), 11, kManyItems), readerOf(boltsId)},
        {"a composite brace's members", recordOf(braceId), WithCount(recordOf(braceId), 5, kManyItems),
         readerOf(braceId)},
        {"a cut list's cuts", recordOfPart(cuts), WithCount(recordOfPart(cuts), 3, kManyItems), readPart<CGeCutList>},
        {"a cut's planes", recordOfPart(cuts), WithCount(recordOfPart(cuts), 5, kManyItems), readPart<CGeCutList>},
        {"a node's member records", recordOfPart(node), WithCount(recordOfPart(node), 4, kManyItems),
         readPart<CNodeLocalize>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbMemoryFiler sound(AcDb::kFileFiler, db_.get());
        sound.setBuffer(c.sound);
        EXPECT_EQ(c.read(sound), Acad::eOk);
        AcDbMemoryFiler stated(AcDb::kFileFiler, db_.get());
        stated.setBuffer(c.stated);
        EXPECT_EQ(c.read(stated), Acad::eDwgObjectImproperlyRead);
    }
}

}  // namespace
