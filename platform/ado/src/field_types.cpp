/*
 * Picks the ADO type code for a column by searching its upper-cased declared type for known words;
 * the first table entry found decides. A null or empty declared type goes by the value's storage
 * class instead. Both ways end in a fallback, so no input is reported as unknown.
 */
#include "field_types.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "ado/ado_recordset.h"

namespace pv::ado {
namespace {

struct TypeName {
    std::string_view word;
    short type;
};

// Searched in order within the upper-cased declared type, so longer names that
// contain shorter ones ("BIGINT", "SMALLINT" within "INT") come first.
constexpr TypeName kTypeNames[] = {
    {"BIGINT", CADORecordset::typeBigInt},
    {"SMALLINT", CADORecordset::typeSmallInt},
    {"TINYINT", CADORecordset::typeUnsignedTinyInt},
    {"BYTE", CADORecordset::typeUnsignedTinyInt},
    {"COUNTER", CADORecordset::typeInteger},
    {"AUTOINCREMENT", CADORecordset::typeInteger},
    {"INT", CADORecordset::typeInteger},
    {"LONG", CADORecordset::typeInteger},
    {"YESNO", CADORecordset::typeBoolean},
    {"BOOL", CADORecordset::typeBoolean},
    {"BIT", CADORecordset::typeBoolean},
    {"DOUBLE", CADORecordset::typeDouble},
    {"FLOAT", CADORecordset::typeDouble},
    {"REAL", CADORecordset::typeSingle},
    {"SINGLE", CADORecordset::typeSingle},
    {"CURRENCY", CADORecordset::typeCurrency},
    {"MONEY", CADORecordset::typeCurrency},
    {"DATE", CADORecordset::typeDate},
    {"TIME", CADORecordset::typeDate},
    {"MEMO", CADORecordset::typeLongVarWChar},
    {"LONGTEXT", CADORecordset::typeLongVarWChar},
    {"CHAR", CADORecordset::typeVarWChar},
    {"TEXT", CADORecordset::typeVarWChar},
    {"BLOB", CADORecordset::typeLongVarBinary},
    {"BINARY", CADORecordset::typeLongVarBinary},
};

// SQLITE_TEXT and SQLITE_NULL both reach the default, so a computed column with no row to tell its
// type counts as text.
short TypeOfStorage(int storageClass) {
    switch (storageClass) {
        case SQLITE_INTEGER: return CADORecordset::typeInteger;
        case SQLITE_FLOAT: return CADORecordset::typeDouble;
        case SQLITE_BLOB: return CADORecordset::typeLongVarBinary;
        default: return CADORecordset::typeVarWChar;
    }
}

}  // namespace

short FieldType(const char* declaredType, int storageClass) {
    if (!declaredType || !*declaredType) return TypeOfStorage(storageClass);
    std::string upper(declaredType);
    // The table's words are upper case and find is case-sensitive. The lambda takes unsigned char
    // because toupper is undefined for negative values, which bytes beyond ASCII can have as plain
    // char.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // A word may stand anywhere in the type: "VARCHAR(50)" matches at CHAR and "DATETIME" at DATE,
    // while "DECIMAL(10,2)" matches nothing and becomes a double.
    for (const TypeName& name : kTypeNames)
        if (upper.find(name.word) != std::string::npos) return name.type;
    // SQLite's own rule for other names: numeric affinity.
    return CADORecordset::typeDouble;
}

}  // namespace pv::ado
