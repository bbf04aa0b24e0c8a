#pragma once
// Grid axes in the working drawing: lines on the axis layer named by their
// "OBJ_ATTRIBUTE" record, as the axis positions read them.

#include <gtest/gtest.h>

#include "PvToolbox/DbTools.h"
#include "acdb/database.h"
#include "acdb/dictionary.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acdb/xrecord.h"
#include "acdbgeom/line.h"
#include "acrx/resbuf.h"

namespace pv::test {

// The layer axes lie on.
inline constexpr const char* kAxisLayer = "PV_轴线";

// Adds the axis layer to the working drawing.
inline void AddAxisLayer() {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(acdbHostApplicationServices()->workingDatabase()->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(kAxisLayer);
    EXPECT_EQ(layers->add(layer), Acad::eOk);
    layer->close();
    layers->close();
}

// Names the object through its "OBJ_ATTRIBUTE" record (made when it has none).
inline void NameAxis(AcDbObjectId id, const char* name) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    object->createExtensionDictionary();
    const AcDbObjectId dictionaryId = object->extensionDictionary();
    object->close();
    AcDbDictionary* dictionary = nullptr;
    ASSERT_EQ(acdbOpenObject(dictionary, dictionaryId, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId recordId;
    AcDbXrecord* record = nullptr;
    if (dictionary->getAt("OBJ_ATTRIBUTE", recordId) == Acad::eOk) {
        EXPECT_EQ(acdbOpenObject(record, recordId, AcDb::kForWrite), Acad::eOk);
        if (record == nullptr) {
            dictionary->close();
            return;
        }
    } else {
        record = new AcDbXrecord();
        dictionary->setAt("OBJ_ATTRIBUTE", record, recordId);
    }
    resbuf* chain = acutBuildList(1, name, 0);
    record->setFromRbChain(*chain);
    acutRelRb(chain);
    record->close();
    dictionary->close();
}

// An axis curve of that name on the axis layer (the drawing takes the curve).
inline AcDbObjectId AddAxisCurve(const char* name, AcDbCurve* curve) {
    curve->setLayer(kAxisLayer);
    AcDbObjectId id;
    EXPECT_EQ(addToModelSpace(id, curve), Acad::eOk);
    NameAxis(id, name);
    return id;
}

// An axis line of that name on the axis layer.
inline AcDbObjectId AddAxis(const char* name, AcGePoint3d start, AcGePoint3d end) {
    return AddAxisCurve(name, new AcDbLine(start, end));
}

}  // namespace pv::test
