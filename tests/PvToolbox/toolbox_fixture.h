#pragma once
// A fresh default drawing per test, the working database while the test runs.

#include <gtest/gtest.h>

#include <memory>

#include "acdb/database.h"
#include "acdb/entity.h"

class ToolboxFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends the entity to model space on the layer (created when missing), closed.
    AcDbObjectId add(AcDbEntity* entity, const char* layer = "0");
    void addLayer(const char* name, int colorIndex);

    std::unique_ptr<AcDbDatabase> db_;
};
