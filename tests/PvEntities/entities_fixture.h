#pragma once
// The entity module loaded once per test program; a fresh drawing per test, the
// working database while the test runs, announced to the module as a loaded drawing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PvEntities/Body.h"
#include "PvEntities/ProfiledBar.h"
#include "acdb/database.h"
#include "acdb/memory_filer.h"

void LoadEntityModule();

class EntitiesFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a layer of that name to the drawing.
    void addLayer(const char* name);
    // Appends the entity to model space and closes it.
    AcDbObjectId append(AcDbEntity* entity);
    // The typed stream the object files with the filer kind.
    std::vector<std::string> recorded(AcDbObjectId id, AcDb::FilerType type = AcDb::kFileFiler) const;

    std::unique_ptr<AcDbDatabase> db_;
};

// The typed stream of a non-database object's filing.
template <typename T>
std::vector<std::string> RecordedOf(const T& object, AcDb::FilerType type = AcDb::kFileFiler) {
    AcDbMemoryFiler filer(type);
    object.dwgOutFields(&filer);
    return filer.recordedSequence();
}

// The typed stream without the solids' kernel bytes and sums: a kernel shape read back
// writes its numbers again in the last bit, so only the record's layout and data compare.
inline std::vector<std::string> DataOf(const std::vector<std::string>& stream) {
    std::vector<std::string> data;
    for (const std::string& item : stream) {
        if (item.rfind("Bytes ", 0) != 0 && item.rfind("UInt64 ", 0) != 0) data.push_back(item);
    }
    return data;
}

// A bar with a body that holds no solid, so that its change words can be set.
class BodiedBar : public PvProfiledBar {
public:
    BodiedBar() { SetBody(new PvBody(this)); }
};
