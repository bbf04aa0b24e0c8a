#pragma once
// The readable source of the system section catalogue: a list of section types
// (catalogue.tsv) and the tables of standard sizes it names (CSV, UTF-8, one header
// row, no quoted fields).

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace pv::sections {

// A malformed list or table; the message names the file and line.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One visible parameter of a type: its key, the table column that holds its value
// (empty for a type without sizes) and the text shown for it.
struct ParamSpec {
    std::string key;
    std::string column;
    std::string shown;
};

// One row of a table, by column name.
using TableRow = std::map<std::string, std::string>;

struct TypeSpec {
    std::string node;  // empty for a type in the root
    std::string name;
    int kind = -1;
    std::string prefix;
    bool allowAdd = false;
    std::string nameColumn;  // empty when sizes are named by the kind's rule
    std::string table;  // empty for a type without sizes
    std::vector<ParamSpec> params;
    std::vector<TableRow> rows;
};

// Reads catalogue.tsv of the folder and every table it names.
std::vector<TypeSpec> ReadCatalogueSource(const std::filesystem::path& folder);

// Reads one table.
std::vector<TableRow> ReadTable(const std::filesystem::path& file);

// The number a table cell holds; SourceError for a cell that is not a number.
double CellNumber(const TableRow& row, const std::string& column);

// The size's stored values that come from the table: "g" (kg/m), "s" (m²/m; the
// computed surface where the table gives none) and "a" (mm², where the table gives an
// area).
std::map<std::string, double> StoredValues(const TableRow& row);

}  // namespace pv::sections
