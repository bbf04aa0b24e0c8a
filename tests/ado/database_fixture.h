#pragma once
// A database file made in the test's own folder from SQL, and the connection
// string that names it.

#include <gtest/gtest.h>

#include <string>

#include "ado/ado_database.h"
#include "ado/connection_string.h"
#include "temp_dir.h"

namespace pv::test {

inline std::string JetConnection(const std::string& path) {
    return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + pv::ado::QuoteConnectionValue(path);
}

class DatabaseTest : public ::testing::Test {
protected:
    // An empty file is an empty SQLite database: open it and run the script.
    std::string MakeDatabase(const std::string& name, const char* script) {
        const std::string path = dir.Write(name, "");
        CADODatabase maker;
        EXPECT_TRUE(maker.Open(JetConnection(path).c_str())) << maker.GetLastErrorString().GetString();
        EXPECT_TRUE(maker.Execute(script)) << maker.GetLastErrorString().GetString();
        return path;
    }

    TempDir dir;
};

}  // namespace pv::test
