#pragma once
// The records a component item keeps besides its bills: its attribute
// description and section record.

#include "PvAttribStore/AttDataMng.h"
#include "PvSysStore/ItemAtt.h"
#include "tree_walk.h"

namespace pv::attribstore {

inline CAttDataItem* ItemAt(const CString& path) { return CAttDataMng::instance()->GetDataItem(path); }

// The item's first child of class Record; null when the item or the record is missing.
template <class Record>
Record* ItemRecord(const CString& path) {
    CAttDataItem* item = ItemAt(path);
    return item ? pv::xmlstore::FirstChildOf<Record>(*item) : nullptr;
}

}  // namespace pv::attribstore
