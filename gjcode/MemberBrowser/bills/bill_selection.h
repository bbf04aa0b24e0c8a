#pragma once
// What a node bill asks for: every component in the subtree of the picked tree item,
// six texts each (floor, large kind, small kind, name, id, piece multiplier), and the
// bill's title path.

#include "bill_source.h"
#include "component_tree.h"

namespace memberbrowser::bills {

struct NodeBillRequest {
    CStringArray selection;
    CString title;  // the labels from the root down to the picked item, each with "\"
    bool complete = true;  // false when an item of the walk could not be read
};

NodeBillRequest RequestNodeBill(CMyTreeCtrl& tree, HTREEITEM picked, const IBillSource& source = LoadedModel());

}  // namespace memberbrowser::bills
