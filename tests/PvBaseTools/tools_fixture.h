#pragma once
// A project made from the template (its attribute store, system codes and system
// tree) and a fresh drawing as the working database.
#include <memory>

#include "acdb/database.h"
#include "mfc/cstring.h"
#include "project_fixture.h"

class ToolsTest : public pv::test::ProjectTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The layer's colour index; -1 when the drawing has no such layer.
    int layerColor(const char* name) const;
    bool hasLayer(const char* name) const { return layerColor(name) >= 0; }
    void addLayer(const char* name, int color);
    // Appends the entity to model space, closes it and gives its id.
    AcDbObjectId append(AcDbEntity* entity);

    std::unique_ptr<AcDbDatabase> db_;
};
