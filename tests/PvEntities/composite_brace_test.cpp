/*
 * Exercises what becomes of a composite brace's members, separate bars that the brace refers to by
 * handle, when the brace is erased, cloned in memory or cloned into a drawing. Each test builds a
 * brace with two invisible bars through the fixture, clones it, and reads the handles the result
 * stores. A deep or wblock clone must end up with two bars of its own, while a plain clone keeps
 * the originals' handles and adds no entity. The helpers close what they open before returning,
 * because an object left open can make a later open fail.
 */
#include <memory>
#include <vector>

#include "PvEntities/Markers.h"
#include "acdb/block_table.h"
#include "acdb/id_mapping.h"
#include "acdb/open_object.h"
#include "bar_fixture.h"

namespace {

class CompositeBraceTest : public BarFixture {
protected:
    // A brace whose two crossing members are in the drawing, invisible on their own.
    AcDbObjectId AddBrace(AcDbObjectIdArray* members = nullptr) {
        AcArray<AcDbHandle> handles;
        // The two passes give crossing diagonals: (0,0,0) to (6000,0,3000), then (0,0,3000) to
        // (6000,0,0).
        for (double from : {0.0, 3000.0}) {
            auto bar = NewBar(AcGePoint3d(0, 0, from), AcGePoint3d(6000, 0, 3000 - from));
            bar->setVisibility(AcDb::kInvisible);
            const AcDbObjectId id = append(bar.release());
            handles.append(id.handle());
            // Ids are appended in the order of the handles, so members[i] and the brace's i-th
            // handle name the same bar.
            if (members != nullptr) members->append(id);
        }
        auto* brace = new PvCompositeBrace();
        brace->SetSubBraces(handles);
        return append(brace);
    }

    static std::vector<AcDbObjectId> ModelSpace(AcDbDatabase* db) {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
        std::vector<AcDbObjectId> ids = space->entityIds();
        space->close();
        return ids;
    }

    // The live invisible bars of the drawing: the members of its braces.
    static int InvisibleBars(AcDbDatabase* db) {
        int count = 0;
        for (const AcDbObjectId& id : ModelSpace(db)) {
            PvProfiledBar* bar = nullptr;
            // An erased entity, or one that is not a PvProfiledBar, fails to open here and is left
            // out of the count.
            if (acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk) continue;
            count += bar->visibility() == AcDb::kInvisible ? 1 : 0;
            bar->close();
        }
        return count;
    }

    // The brace's members as ids of its drawing; null for a handle that names no bar.
    static std::vector<AcDbObjectId> MembersOf(AcDbObjectId braceId) {
        std::vector<AcDbObjectId> members;
        for (const AcDbHandle& handle : SubBraces(braceId)) {
            AcDbObjectId id;
            // The lookup status is not checked: a handle that is not found leaves the id null, and
            // the open below then fails. Either way one entry is pushed per handle, so positions
            // still match the brace's list.
            braceId.database()->getAcDbObjectId(id, false, handle);
            PvProfiledBar* bar = nullptr;
            const bool isBar = acdbOpenObject(bar, id, AcDb::kForRead) == Acad::eOk;
            if (isBar) bar->close();
            members.push_back(isBar ? id : AcDbObjectId());
        }
        return members;
    }

    static AcArray<AcDbHandle> SubBraces(AcDbObjectId braceId) {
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
        // The last argument lets erased objects open; without it the open would fail for exactly
        // the bars this helper should report as erased.
        EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForRead, true), Acad::eOk);
        const bool erased = object->isErased();
        object->close();
        return erased;
    }

    static void Erase(AcDbObjectId id) {
        AcDbObject* object = nullptr;
        // A fatal assertion leaves only this helper, not the calling test, which would go on with
        // the object unerased.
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

    // Erasing the copy first shows both halves of the rule: its own bars go with it, and the
    // original's bars survive until their brace is erased below.
    Erase(copy);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(IsErased(copies[i]));
        EXPECT_FALSE(IsErased(originals[i]));
    }
    Erase(brace);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(IsErased(originals[i]));
}

TEST_F(CompositeBraceTest, APlainCopyAddsNothingToTheDrawing) {
    const AcDbObjectId brace = AddBrace();
    const size_t entities = ModelSpace(db_.get()).size();
    PvCompositeBrace* open = nullptr;
    ASSERT_EQ(acdbOpenObject(open, brace, AcDb::kForRead), Acad::eOk);
    // The clone is never appended to a database, so the test owns it and must delete it.
    std::unique_ptr<PvCompositeBrace> copy(PvCompositeBrace::cast(open->clone()));
    open->close();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(ModelSpace(db_.get()).size(), entities);
    EXPECT_EQ(copy->GetSubBraces(), SubBraces(brace));  // the same data, in memory
}

TEST_F(CompositeBraceTest, AClonedBraceDrawsMembersOfItsOwnInItsDrawing) {
    struct Case {
        const char* what;
        bool intoAnotherDrawing;
        bool withMembers;
    };
    const Case cases[] = {
        {"COPY of the brace", false, false},
        {"COPY of the brace and its members", false, true},
        {"WBLOCK of the brace", true, false},
        {"WBLOCK of the brace and its members", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbObjectIdArray members;
        const AcDbObjectId brace = AddBrace(&members);
        AcDbObjectIdArray sources;
        sources.append(brace);
        if (c.withMembers) sources.append(members);
        AcDbDatabase other;
        AcDbDatabase* target = c.intoAnotherDrawing ? &other : db_.get();
        // Counted after AddBrace, so the source bars and those of earlier passes drop out of the
        // difference. If the drawing had no invisible bars at first, the first case counts 2 here
        // and 4 after the clone.
        const int invisibleBefore = InvisibleBars(target);
        AcDbIdMapping map;
        ASSERT_EQ(c.intoAnotherDrawing ? db_->wblockCloneObjects(sources, other.modelSpaceId(), map, AcDb::kDrcIgnore)
                                       : db_->deepCloneObjects(sources, db_->modelSpaceId(), map),
                  Acad::eOk);
        // Looks up a source id in the map filled by the clone call; a source without a mapping
        // gives a null id.
        const auto cloneOf = [&map](const AcDbObjectId& id) {
            AcDbIdPair pair(id, AcDbObjectId(), false);
            return map.compute(pair) ? pair.value() : AcDbObjectId();
        };
        const std::vector<AcDbObjectId> copies = MembersOf(cloneOf(brace));
        ASSERT_EQ(copies.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_FALSE(copies[i].isNull());
            EXPECT_NE(copies[i], members[i]);
            EXPECT_EQ(copies[i].database(), target);
            // Members that came along are the copy's members, not left beside it.
            if (c.withMembers) {
                // A brace that cloned its members again, beside the ones in the selection, would
                // fail here and raise the count below by 4 instead of 2.
                EXPECT_EQ(copies[i], cloneOf(members[i]));
            }
        }
        // Two members for the one new brace, and no invisible bar that no brace draws.
        EXPECT_EQ(InvisibleBars(target) - invisibleBefore, 2);
    }
}

}  // namespace
