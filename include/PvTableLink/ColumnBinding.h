#pragma once
// How a table class's member meets its column: texts as text; whole numbers as
// decimal text, or as 4-byte integers for the columns the database numbers or
// counts; floating-point numbers as text that reads back the same value.

#include <variant>

#include "mfc/cstring.h"
#include "win32/types.h"

namespace pv::tablelink {

enum class ColumnKind {
    Text,  // a CString member
    NumberText,  // a LONG member stored as "%d" text, read back as its leading integer
    Integer,  // a LONG member stored as a 4-byte integer
    Identity,  // the row id: an Integer the database chooses, read only
    RealText,  // a double member stored as its shortest exact text, read back as its leading number
};

struct ColumnBinding {
    const char* name;
    ColumnKind kind;
    std::variant<CString*, LONG*, double*> member;
};

inline ColumnBinding TextColumn(const char* name, CString& member) { return {name, ColumnKind::Text, &member}; }
inline ColumnBinding NumberTextColumn(const char* name, LONG& member) {
    return {name, ColumnKind::NumberText, &member};
}
inline ColumnBinding IntegerColumn(const char* name, LONG& member) { return {name, ColumnKind::Integer, &member}; }
inline ColumnBinding IdentityColumn(const char* name, LONG& member) { return {name, ColumnKind::Identity, &member}; }
inline ColumnBinding RealTextColumn(const char* name, double& member) { return {name, ColumnKind::RealText, &member}; }

// A column of a table a class creates: its kind, and for text its width in
// characters (0: long text).
struct ColumnDefinition {
    const char* name;
    ColumnKind kind;
    int width;
};

}  // namespace pv::tablelink
