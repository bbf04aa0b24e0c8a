#pragma once
// Where a connection node's quantities are reported: with the node itself, or as an
// accessory of one of the members it joins. Each node kind (the folder of the node's
// attribute name) has a rule key; the project's node quantity rules ("节点工程量\统计属性")
// give each key a value "<text>$<member kind code>", and the node is filed under its
// first connected member of that kind.

#include "QuantityRun_export.h"
#include "acdb/object_id.h"
#include "mfc/cstring.h"

// The rule key of the node kind ("AM_LZJD", ...); empty for a kind without a rule. Brace
// nodes are told apart by the section information of their attribute item.
QUANTITYRUN_EXPORT CString GetNodeRuleKey(const CString& attName);

// The handle text of the member that receives the node's quantities; empty when the object
// is not a node or no member receives them. Found once a run (QuantityRun/RunFacts.h).
QUANTITYRUN_EXPORT CString GetNodeFatherHandle(const AcDbObjectId& id);

// Files each node's components under the member that receives its quantities (with the
// node itself when none does); its handle's text is kept with its father's for the run.
QUANTITYRUN_EXPORT void FileNodesUnderFathers(const AcDbObjectIdArray& nodes);

// Re-files every node of the drawing in the stored component tree after the rules
// changed, merges equal components and writes the result file. False, with a message,
// when the tree cannot be loaded.
QUANTITYRUN_EXPORT bool AdjustNodeQuantities();
