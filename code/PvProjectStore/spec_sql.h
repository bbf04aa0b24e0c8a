#pragma once
// SQL pieces of the material database.

#include "ado/ado_command.h"
#include "ado/ado_recordset.h"
#include "mfc/cstring.h"

namespace pv::project::spec {

inline constexpr const char* kCreateVersionTable =
    "CREATE TABLE 数据库版本(version\tSMALLINT\tNOT NULL, PRIMARY  KEY(version))";
inline constexpr const char* kCreateMachineTable =
    "CREATE TABLE 机械配件( 材质类型 NCHAR VARYING(50) NOT NULL,管径 REAL NOT NULL,三通的最小管径 REAL NOT "
    "NULL,四通的最小管径 REAL NOT NULL,PRIMARY  KEY(材质类型,管径))";
inline constexpr const char* kCreateGrooveTable =
    "CREATE TABLE 沟槽配件(材质类型 NCHAR VARYING(50) NOT NULL,条件 NCHAR VARYING(50) NOT NULL,范围值 REAL NOT "
    "NULL,范围值1 REAL NOT NULL,PRIMARY KEY(材质类型))";
// The column defaults are part of the table here: the database has no statement
// that adds a default to an existing column.
inline constexpr const char* kCreateMatchLineTable =
    "CREATE TABLE 导线配管(导线类型\tCHAR(50)\tNOT NULL,导线截面\tREAL\t\tNOT NULL DEFAULT 0.0,根数\t\tSMALLINT\tNOT "
    "NULL DEFAULT 0,配管类型\tCHAR(50)\tNOT NULL,等级\t\tSMALLINT\tNOT NULL DEFAULT 1,管径\t\tREAL\t\tNOT NULL "
    "DEFAULT 0.0,PRIMARY  KEY(导线类型,导线截面,根数,配管类型,等级))";

// A name written as an SQL identifier, whatever it holds.
CString Identifier(const CString& name);

// The text of the current row's field as the readers hand it out: numbers as
// they are, singles with at most four decimals, booleans "TRUE"/"FALSE". Types
// without a rule give their text when `otherAsText`, else an empty text.
CString ValueText(CADORecordset& rows, int field, bool otherAsText);

// The current row's field as a parameter for copying it into another table.
CADOParameter FieldParameter(CADORecordset& rows, int field);

}  // namespace pv::project::spec
