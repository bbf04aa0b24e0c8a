#pragma once
// The plain records through which bill items (清单), rate items (定额) and their
// features (特征) are read and written. Each field of a record is one attribute of
// its node; the names in the comments are those attributes.

#include <cstdint>

#include "mfc/cstring.h"

// The fields bill and rate records share.
struct ItemInfoFields {
    CString index;  // "index": a bill item's bill code and sequence number
    CString name;  // "name"
    CString danwei;  // "danwei": the unit
    CString formula;  // "formula": the quantity formula
    std::int32_t danweiid = 0;  // "danweiid": the unit code
    std::int32_t ReadAnnex = 0;  // "ReadAnnex": the read-annex flag
};

// A bill item.
struct QdInfoStruct : ItemInfoFields {};
// A rate item.
struct DeInfoStruct : ItemInfoFields {};

// The fields other-item records add before their plain record.
struct QtxmFields {
    CString Result = "0";  // "Result"
    CString ItemName;  // "ItemName"
    CString SysCode;  // "SysCode"
    CString Position;  // "Position"
};

// An other bill item: a bill record with a result, an item name, a system code
// and a position.
struct QtxmQdInfoStruct : QtxmFields {
    QdInfoStruct QdInfo;
};
// An other rate item.
struct QtxmDeInfoStruct : QtxmFields {
    DeInfoStruct DeInfo;
};

// List entries. The context texts name where the record was found: for a bill
// entry the bill library code and the item path; for a rate entry the bill
// library code ("-1" in rate mode), the rate book code and the item path, with
// the bill number the caller asked for. The tree operations leave them empty and
// the facades fill them.
struct QdItemStruct {
    CString qdCode;
    CString path;
    std::int32_t qdId = 0;  // the bill item's number (its node index)
    QdInfoStruct info;
};

struct QtxmQdItemStruct {
    CString qdCode;
    CString path;
    std::int32_t qdId = 0;
    QtxmQdInfoStruct info;
};

struct DeItemStruct {
    CString qdCode;
    CString deCode;
    CString path;
    std::int32_t qdId = 0;  // the bill number the caller passed
    std::int32_t deId = 0;  // the rate item's number (its node index)
    DeInfoStruct info;
};

struct QtxmDeItemStruct {
    CString qdCode;
    CString deCode;
    CString path;
    std::int32_t qdId = 0;
    std::int32_t deId = 0;
    QtxmDeInfoStruct info;
};

// One feature of a bill item: its name (a group text, "\", the attribute key of
// the component item that supplies its default) and its value, or "默认" for
// that default.
struct MarkStruct {
    CString varname;  // "varname"
    CString varval;  // "varval"
};
