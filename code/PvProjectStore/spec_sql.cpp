/*
 * Turns names and field values into the forms the material database code needs. Identifier quotes
 * names for SQL text, ValueText renders a field for reading and FieldParameter renders it for
 * binding. The last two work on the recordset's current row, choose by field type and share the
 * rounding of singles.
 */
#include "spec_sql.h"

#include <cstdlib>

#include "PvProjectStore/SpecOperate.h"

namespace pv::project::spec {
namespace {

short FieldType(CADORecordset& rows, int field) {
    CADOFieldInfo info;
    rows.GetFieldInfo(field, &info);
    return info.m_nType;
}

// Rounds to four decimals, so "1.23456" becomes "1.2346" before CutTrailZero; text that is no
// number counts as 0.
CString Single(const CString& text) {
    CString formatted;
    formatted.Format("%6.4f", std::atof(text));
    formatted.Trim();
    return CSpecOperate::CutTrailZero(formatted);
}

}  // namespace

// Doubling inner quotes keeps them from ending the name: a"b becomes "a""b".
CString Identifier(const CString& name) {
    CString quoted = name;
    quoted.Replace("\"", "\"\"");
    return "\"" + quoted + "\"";
}

CString ValueText(CADORecordset& rows, int field, bool otherAsText) {
    CString text;
    rows.GetFieldValue(field, text);
    switch (FieldType(rows, field)) {
        case CADORecordset::typeSmallInt:
        case CADORecordset::typeInteger:
        case CADORecordset::typeBigInt:
        case CADORecordset::typeVarWChar: return text;
        case CADORecordset::typeSingle: return rows.IsFieldNull(field) ? CString() : Single(text);
        case CADORecordset::typeBoolean:
            return std::atoi(text) != 0 || text.CompareNoCase("true") == 0 ? "TRUE" : "FALSE";
        default: return otherAsText ? text : CString();
    }
}

// A null field is passed on as a default-constructed parameter, before any conversion could turn
// it into a number or text.
CADOParameter FieldParameter(CADORecordset& rows, int field) {
    if (rows.IsFieldNull(field)) return CADOParameter();
    CString text;
    rows.GetFieldValue(field, text);
    switch (FieldType(rows, field)) {
        case CADORecordset::typeSingle: return CADOParameter(Single(text));
        case CADORecordset::typeBoolean:
            return CADOParameter(std::atoi(text) != 0 || text.CompareNoCase("true") == 0 ? 1 : 0);
        default: return CADOParameter(text);
    }
}

}  // namespace pv::project::spec
