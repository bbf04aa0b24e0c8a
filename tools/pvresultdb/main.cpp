// Lists the result database of a project: pvresultdb <project file>
//
// Opens the project to read it only (no back-ups, nothing written into its folder)
// and reads each of the seven tables of its "Result.MDB" through their record sets:
// a line "<table>: <n> rows", then one line per row with every column as
// name=value, or name=NULL for a field that holds none. A table the database lacks
// is named as missing; the listing never creates a table or the database. Status 1
// when the project or a table cannot be read.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PvProjectStore/Project.h"
#include "PvTableLink/ResultTables.h"
#include "ado/ado_database.h"
#include "ado/connection_string.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "pvresultdb: %s\n", message.c_str());
    return 1;
}

std::string RowLine(CPvRecordSet& rows) {
    CStringArray names, values;
    rows.GetMemberTexts(names, values);
    std::string line = " ";
    for (int column = 0; column < names.GetSize(); ++column) {
        // A NULL field leaves its member as the row before set it.
        const std::string value = rows.IsFieldNull(names[column]) ? "NULL" : values[column].str();
        line += (column ? " | " : " ") + names[column].str() + "=" + value;
    }
    return line;
}

// Lists one table; false when it cannot be read.
bool ListTable(CPvRecordSet& rows, CADODatabase& database) {
    const std::string table = rows.GetTableName().str();
    if (!database.HasTable(table.c_str())) {
        std::printf("%s: no such table\n", table.c_str());
        return true;
    }
    if (!rows.Open()) {
        std::printf("%s: cannot be read\n", table.c_str());
        return false;
    }
    std::vector<std::string> lines;
    bool whole = true;
    if (!rows.IsEOF()) {
        for (int moved = rows.MoveFirst(); moved; moved = rows.MoveNext()) lines.push_back(RowLine(rows));
        whole = rows.IsEOF() != 0;  // a row that could not be read ends the walk early
    }
    std::printf("%s: %zu rows\n", table.c_str(), lines.size());
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    if (!whole) std::printf("%s: a row after these cannot be read\n", table.c_str());
    return whole;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return Fail("usage: pvresultdb <project file>");
    // The project folder is the path up to its file name, so a bare name needs its folder.
    std::error_code status;
    const std::filesystem::path project = std::filesystem::absolute(argv[1], status).lexically_normal();
    if (status || !CIProject::OpenToRead(project.string().c_str()))
        return Fail(std::string("cannot open the project ") + argv[1]);
    const std::string path = CIProject::GetPrjDir().str() + "/Result.MDB";
    if (!std::filesystem::is_regular_file(path, status)) return Fail("the project has no result database " + path);
    if (std::filesystem::file_size(path, status) == 0 && !status)
        return Fail("the result database " + path + " is an empty file: it is damaged");
    CADODatabase database;
    if (!database.Open(("Data Source=" + pv::ado::QuoteConnectionValue(path)).c_str()))
        return Fail(path + ": " + database.GetLastErrorString().str());

    std::printf("%s\n", path.c_str());
    std::vector<std::unique_ptr<CPvRecordSet>> tables;
    tables.push_back(std::make_unique<CResult_RecordSet>());
    tables.push_back(std::make_unique<CDe_Result_RecordSet>());
    tables.push_back(std::make_unique<CS_Result_RecordSet>());
    tables.push_back(std::make_unique<CAnnex_RecordSet>());
    tables.push_back(std::make_unique<CPipeLink_RecordSet>());
    tables.push_back(std::make_unique<CFloor_RecordSet>());
    tables.push_back(std::make_unique<CEdition_RecordSet>());
    bool whole = true;
    for (const auto& table : tables) whole = ListTable(*table, database) && whole;
    return whole ? 0 : 1;
}
