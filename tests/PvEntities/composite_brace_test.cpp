#include "PvEntities/Markers.h"
#include "acdb/id_mapping.h"
#include "acdb/open_object.h"
#include "bar_fixture.h"

namespace {

class CompositeBraceTest : public BarFixture {
protected:
    // A brace whose two crossing members are in the drawing.
    AcDbObjectId AddBrace() {
        AcArray<AcDbHandle> handles;
        for (double from : {0.0, 3000.0}) {
            const AcDbObjectId id = append(NewBar(AcGePoint3d(0, 0, from), AcGePoint3d(6000, 0, 3000 - from)).release());
            handles.append(id.handle());
        }
        auto* brace = new PvCompositeBrace();
        brace->SetSubBraces(handles);
        return append(brace);
    }

    AcArray<AcDbHandle> SubBraces(AcDbObjectId braceId) const {
        PvCompositeBrace* brace = nullptr;
        EXPECT_EQ(acdbOpenObject(brace, braceId, AcDb::kForRead), Acad::eOk);
        AcArray<AcDbHandle> handles = brace->GetSubBraces();
        brace->close();
        return handles;
    }

    bool IsErased(const AcDbHandle& handle) const {
        AcDbObjectId id;
        EXPECT_EQ(db_->getAcDbObjectId(id, false, handle), Acad::eOk);
        AcDbObject* object = nullptr;
        EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForRead, true), Acad::eOk);
        const bool erased = object->isErased();
        object->close();
        return erased;
    }

    static void Erase(AcDbObjectId id) {
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
        object->erase();
        object->close();
    }
};

TEST_F(CompositeBraceTest, ACopyHasMembersOfItsOwn) {
    const AcDbObjectId brace = AddBrace();
    const AcArray<AcDbHandle> originals = SubBraces(brace);
    AcDbIdMapping map;
    ASSERT_EQ(db_->deepCloneObjects({brace}, db_->modelSpaceId(), map), Acad::eOk);
    const AcDbObjectId copy = map.pairs()[0].value();
    const AcArray<AcDbHandle> copies = SubBraces(copy);
    ASSERT_EQ(copies.length(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_NE(copies[i], originals[i]);

    Erase(copy);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(IsErased(copies[i]));
        EXPECT_FALSE(IsErased(originals[i]));
    }
    Erase(brace);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(IsErased(originals[i]));
}

TEST_F(CompositeBraceTest, ACopyIntoAnotherDrawingTakesNoForeignHandles) {
    const AcDbObjectId brace = AddBrace();
    AcDbDatabase other;
    AcDbIdMapping map;
    ASSERT_EQ(db_->wblockCloneObjects({brace}, other.modelSpaceId(), map, AcDb::kDrcIgnore), Acad::eOk);
    PvCompositeBrace* copy = nullptr;
    ASSERT_EQ(acdbOpenObject(copy, map.pairs()[0].value(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(copy->GetSubBraces().length(), 0);
    copy->close();
}

}  // namespace
