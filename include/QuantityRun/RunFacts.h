#pragma once
// Facts a calculation run asks for again and again, kept while it lasts: each node's
// father handle (asked when the node is calculated and again for every member the node
// joins), and the attributes and display name of each attribute item and the kind path of
// each attribute index (asked by every object of the item). A run changes no node, member,
// attribute item, node rule or system attribute, so an answer found once holds for the rest
// of it; outside a run every question is worked out afresh.

#include "QuantityRun_export.h"

// While one lives on the calling thread, the facts found are kept; nested spans share the
// outermost one's, which drops them when it ends. Only for a span in which none of the
// above changes.
class QUANTITYRUN_EXPORT RunFactsKept {
public:
    RunFactsKept();
    ~RunFactsKept();
    RunFactsKept(const RunFactsKept&) = delete;
    RunFactsKept& operator=(const RunFactsKept&) = delete;

private:
    bool outermost_ = false;
};
