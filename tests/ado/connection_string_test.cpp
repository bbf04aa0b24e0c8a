// Reading the pairs of a connection string, and quoting a value so it reads back.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ado/connection_string.h"

namespace {

using pv::ado::ConnectionString;

TEST(ConnectionString, ReadsTheDataSource) {
    struct Case {
        const char* text;
        std::optional<std::string> dataSource;  // nullopt: no such key
    };
    const Case cases[] = {
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/db/a.mdb", "/db/a.mdb"},
        // Blanks around keys and unquoted values go; key case does not matter.
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source =  /db/a b.mdb ;", "/db/a b.mdb"},
        {"data SOURCE=x.mdb", "x.mdb"},
        {"Data Source=D:\\工程\\a.mdb", "D:\\工程\\a.mdb"},
        {"Data Source=a=b.mdb", "a=b.mdb"},
        // Quotes keep ";" and blanks; a doubled quote stands for one.
        {"Data Source=\" /a;b/c.mdb \";Mode=Read", " /a;b/c.mdb "},
        {"Data Source='it''s.mdb'", "it's.mdb"},
        {"Data Source=\"say \"\"hi\"\".mdb\"", "say \"hi\".mdb"},
        {"Data Source=first.mdb;;Data Source=last.mdb", "last.mdb"},
        {"Provider=Microsoft.Jet.OLEDB.4.0", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto parsed = ConnectionString::Parse(c.text, error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(parsed->Get("Data Source"), c.dataSource);
    }
}

TEST(ConnectionStringErrors, AreReportedWithTheirReason) {
    for (const char* text : {"Provider", "=x", "Data Source=\"a.mdb", "Data Source=\"a\"b"}) {
        std::string error;
        EXPECT_FALSE(ConnectionString::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(QuoteConnectionValue, ReadsBackUnchanged) {
    for (const std::string value : {"/plain/a.mdb", "/a;b/c.mdb", "it's \"x\".mdb", " lead", ""}) {
        std::string error;
        const auto parsed = ConnectionString::Parse(
            "Data Source=" + pv::ado::QuoteConnectionValue(value) + ";Provider=Microsoft.Jet.OLEDB.4.0", error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(parsed->Get("Data Source"), value);
    }
}

}  // namespace
