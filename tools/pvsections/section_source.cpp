/*
 * Reads the section catalogue's source into TypeSpec records, each carrying the rows of the table
 * it names. ReadCatalogueSource takes the list line by line, ParseType splits a line into its
 * fields, and ReadTable and CheckColumns load and check the table before the type is kept. Cells
 * stay text at this stage; CellNumber and StoredValues convert them when a size is built. Every
 * failure is thrown as a SourceError, so a caller gets the complete list or none.
 */
#include "section_source.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace pv::sections {
namespace {

std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator)) fields.push_back(field);
    // getline yields nothing after a final separator, so "a,b," would give two fields; this adds
    // the empty third one. Without it a row whose last cell is empty would fail the field count.
    if (!line.empty() && line.back() == separator) fields.emplace_back();
    return fields;
}

std::string WithoutCarriageReturn(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::string Where(const std::filesystem::path& file, int line) {
    return file.string() + ":" + std::to_string(line) + ": ";
}

// "KEY[=column]:shown"
ParamSpec ParseParam(const std::string& token, const std::string& where) {
    // The first colon ends the head, and "=" is searched for in the head alone, so the shown text
    // may contain both: "H=h:a=b" gives key H, column h and text "a=b".
    const std::size_t colon = token.find(':');
    if (colon == std::string::npos || colon == 0)
        throw SourceError(where + "parameter without its shown text: " + token);
    ParamSpec spec;
    const std::string head = token.substr(0, colon);
    spec.shown = token.substr(colon + 1);
    const std::size_t equals = head.find('=');
    // Without "=" the position is npos and substr takes the whole head as the key, leaving the
    // column empty.
    spec.key = head.substr(0, equals);
    if (equals != std::string::npos) spec.column = head.substr(equals + 1);
    if (spec.key.empty()) throw SourceError(where + "parameter without a key: " + token);
    return spec;
}

TypeSpec ParseType(const std::vector<std::string>& fields, const std::string& where) {
    if (fields.size() != 8) throw SourceError(where + "a type line has 8 fields separated by tabs");
    TypeSpec type;
    // "-" here and for the table, and "rule" for the name column, stand for an absent value and
    // are stored as empty strings, which later code tests for.
    type.node = fields[0] == "-" ? "" : fields[0];
    type.name = fields[1];
    char* end = nullptr;
    type.kind = static_cast<int>(std::strtol(fields[2].c_str(), &end, 10));
    // strtol stops at the first character it cannot use, so "12a" leaves end on the "a" and is
    // refused. An empty field would pass that test with the value 0 and needs its own.
    if (fields[2].empty() || *end != '\0') throw SourceError(where + "kind is not a number: " + fields[2]);
    type.prefix = fields[3];
    type.allowAdd = fields[4] == "1";
    type.nameColumn = fields[5] == "rule" ? "" : fields[5];
    type.table = fields[6] == "-" ? "" : fields[6];
    // Parameters are separated by white space, so a shown text cannot contain a blank.
    std::istringstream params(fields[7]);
    std::string token;
    while (params >> token) type.params.push_back(ParseParam(token, where));
    if (type.name.empty()) throw SourceError(where + "a type needs a name");
    return type;
}

void CheckColumns(const TypeSpec& type, const std::filesystem::path& table) {
    if (type.rows.empty()) return;
    // ReadTable gives every row the same keys, those of the header, so the first row answers for
    // all. Only the presence of a column is checked here; an empty cell surfaces later in
    // CellNumber.
    const TableRow& first = type.rows.front();
    auto require = [&](const std::string& column) {
        if (!column.empty() && first.count(column) == 0) {
            throw SourceError(table.string() + ": no column \"" + column + "\" for type " + type.name);
        }
    };
    require(type.nameColumn);
    require("mass_kg_per_m");
    for (const ParamSpec& param : type.params) {
        if (param.column.empty())
            throw SourceError(table.string() + ": parameter " + param.key + " of type " + type.name +
                              " names no column");
        require(param.column);
    }
}

}  // namespace

std::vector<TableRow> ReadTable(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw SourceError(file.string() + ": cannot be read");
    std::string line;
    if (!std::getline(in, line)) throw SourceError(file.string() + ": no header row");
    const std::vector<std::string> header = Split(WithoutCarriageReturn(line), ',');
    std::vector<TableRow> rows;
    int number = 1;
    while (std::getline(in, line)) {
        ++number;
        line = WithoutCarriageReturn(line);
        if (line.empty()) continue;
        const std::vector<std::string> fields = Split(line, ',');
        if (fields.size() != header.size()) {
            throw SourceError(Where(file, number) + std::to_string(fields.size()) + " fields, the header has " +
                              std::to_string(header.size()));
        }
        TableRow row;
        // A column name repeated in the header keeps only the cell furthest right.
        for (std::size_t i = 0; i < header.size(); ++i) row[header[i]] = fields[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<TypeSpec> ReadCatalogueSource(const std::filesystem::path& folder) {
    const std::filesystem::path list = folder / "catalogue.tsv";
    std::ifstream in(list);
    if (!in) throw SourceError(list.string() + ": cannot be read");
    std::vector<TypeSpec> types;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        line = WithoutCarriageReturn(line);
        if (line.empty() || line.front() == '#') continue;
        TypeSpec type = ParseType(Split(line, '\t'), Where(list, number));
        if (!type.table.empty()) {
            // The table path is taken relative to the source folder, and a table named by several
            // types is read again for each.
            type.rows = ReadTable(folder / type.table);
            CheckColumns(type, folder / type.table);
        }
        types.push_back(std::move(type));
    }
    return types;
}

double CellNumber(const TableRow& row, const std::string& column) {
    const auto cell = row.find(column);
    // Empty cells must be caught here: strtod would return 0 for them with end at the terminator,
    // which passes the check below.
    if (cell == row.end() || cell->second.empty()) throw SourceError("no value in column " + column);
    char* end = nullptr;
    // strtod sets errno on a range error such as 1e999 but does not clear it on success, so an old
    // value would condemn a good cell.
    errno = 0;
    const double value = std::strtod(cell->second.c_str(), &end);
    if (*end != '\0' || errno != 0) throw SourceError("not a number in column " + column + ": " + cell->second);
    return value;
}

std::map<std::string, double> StoredValues(const TableRow& row) {
    // An empty cell counts as missing, so the choice of surface column is made row by row. If both
    // surface cells are empty, CellNumber throws for the computed one; a missing area just leaves
    // "a" out.
    auto has = [&row](const char* column) {
        const auto cell = row.find(column);
        return cell != row.end() && !cell->second.empty();
    };
    std::map<std::string, double> values;
    values["g"] = CellNumber(row, "mass_kg_per_m");
    values["s"] = CellNumber(row, has("surface_m2_per_m") ? "surface_m2_per_m" : "surface_calc_m2_per_m");
    // cm² to mm², kept to the millionth: the plain product can land beside the table's
    // decimal value, and parameter values are compared exactly.
    if (has("area_cm2")) values["a"] = std::round(CellNumber(row, "area_cm2") * 100.0 * 1e6) / 1e6;
    return values;
}

}  // namespace pv::sections
