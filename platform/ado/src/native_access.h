#pragma once
// The SQLite handle beneath a wrapper connection, for the ADO objects built on it.

#include <sqlite3.h>

#include <string>

#include "ado/ado_database.h"
#include "win32/com.h"

namespace pv::ado {

class NativeAccess {
public:
    static sqlite3* Handle(const CADODatabase& database) { return database.db_; }
};

// The provider's error for the database's last failure: a constraint's refusal,
// or a statement it could not run.
_com_error ProviderError(sqlite3* db, const std::string& description);

}  // namespace pv::ado
