// Every drawing saved with the steel entities reopens: one drawing holds an entity of each
// host class and of each steel class (steel_class_edits.cpp), changed through their setters
// with fuzzed values (NaN and infinities among them), and saves and reads back as it was.

#include <memory>

#include "PvEntities/NodeParts.h"
#include "acrx/rx_class.h"
#include "bar_fixture.h"
#include "fuzzed_edits.h"
#include "steel_class_edits.h"

namespace {

class SteelFuzzedDrawingTest : public BarFixture {
protected:
    void SetUp() override {
        BarFixture::SetUp();
        SteelClassEditSections::instance() = {section_, AddTaperedSection(kSecTaperedHSymmetric, "(400~600)*200*8*10")};
    }
};

// Few seeds: the bars' and parts' solids mesh slowly.
TEST_F(SteelFuzzedDrawingTest, EveryHostAndSteelClassSavesAndReopensAfterFuzzedEdits) {
    pv::test::TempDir dir;
    ExpectFuzzedDrawingsReopen(dir.path().string(), 40);
}

TEST_F(SteelFuzzedDrawingTest, SettersRefuseNonFiniteValuesAndKeepTheEntity) { ExpectNonFiniteEditsRefused(); }

TEST_F(SteelFuzzedDrawingTest, ATransformKeepsOnlyWhatReadsBack) { ExpectTransformsKeepWhatReadsBack(); }

// A part as it is made, before any setter: its record reads back, so it saves.
using NewPartTest = EntitiesFixture;

TEST_F(NewPartTest, ItsRecordReadsBack) {
    const std::unique_ptr<AcDbEntity> parts[] = {std::make_unique<PvSteelPlate>(), std::make_unique<PvBolt>(),
                                                 std::make_unique<PvBoltGroup>()};
    for (const auto& part : parts) {
        SCOPED_TRACE(part->isA()->name());
        AcDbMemoryFiler filer;
        part->dwgOutFields(&filer);
        const std::unique_ptr<AcDbObject> copy(AcDbObject::cast(part->isA()->create()));
        filer.rewind();
        EXPECT_EQ(copy->dwgInFields(&filer), Acad::eOk);
    }
}

}  // namespace
