#pragma once
// How a run files a calculated result that equals a merged component of its kind: by
// default it joins that component without a component made for it; otherwise a
// component is made, filed and merged into it. Both leave the same tree, byte for byte:
// the switch is there to compare them.

#include "MemberModel_export.h"

class MEMBERMODEL_EXPORT CFilingMode {
public:
    static void SetDirect(bool direct);
};
