/*
 * Walks the layer table and hands each record it can open to a visitor, keeping the opening and
 * closing of table, iterator and records here; visitors must not close the record.
 */
#include "PvBaseTools/LayerWalk.h"

#include "acdb/database.h"
#include "acdb/layer_table.h"

namespace pvtools {

bool ForEachLayerRecord(AcDbDatabase* db, AcDb::OpenMode mode,
                        const std::function<void(AcDbLayerTableRecord&)>& visit) {
    AcDbLayerTable* table = nullptr;
    if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return false;
    AcDbLayerTableIterator* it = nullptr;
    if (table->newIterator(it) == Acad::eOk) {
        for (; !it->done(); it->step()) {
            AcDbLayerTableRecord* record = nullptr;
            // A record that cannot be opened is skipped without affecting the result.
            if (it->getRecord(record, mode) != Acad::eOk) continue;
            visit(*record);
            record->close();
        }
        delete it;
    }
    table->close();
    return true;
}

}  // namespace pvtools
