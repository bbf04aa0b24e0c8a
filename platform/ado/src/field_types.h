#pragma once
// The ADO data type of a record-set field, from the type its column was declared
// with (Access type names as well as SQLite's); a computed column, which has no
// declared type, takes it from its value's storage class.

namespace pv::ado {

// declaredType may be null; storageClass is SQLite's (SQLITE_INTEGER, ...), or
// SQLITE_NULL when no row tells.
short FieldType(const char* declaredType, int storageClass);

}  // namespace pv::ado
