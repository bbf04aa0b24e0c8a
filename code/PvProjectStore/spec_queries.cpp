// Queries and edits of the material database. Every value is bound.

#include <algorithm>
#include <cstdlib>
#include <map>

#include "PvProjectStore/SpecOperate.h"
#include "ado/ado_command.h"
#include "spec_sql.h"

using pv::project::spec::Identifier;
using pv::project::spec::ValueText;

namespace {

// GetMatchLineData passes this name to ColumnQuery, while InsertMatchItem and ModifyMatchLine
// spell the same table out in their SQL, so a renamed table has to be changed in all three places.
constexpr const char* kMatchLine = "导线配管";

}  // namespace

// The result stays in the shared recordset_, so each call discards the rows of the one before,
// even when Ready() then refuses. Values are bound in vector order, the first one to the first "?"
// of the statement.
bool CSpecOperate::Query(const CString& sql, const std::vector<CString>& values) {
    recordset_.Close();
    if (!Ready()) return false;
    CADOCommand command(connection_.get(), sql);
    for (const CString& value : values) command.AddParameter(CADOParameter(value));
    if (recordset_.Open(command)) return true;
    return Fail(recordset_.GetLastErrorString());
}

// The result 1 says that the command ran, not how many rows it touched. On failure the comma
// expression hands the error text to Fail and still yields 0.
int CSpecOperate::Execute(const CString& sql, const std::vector<CString>& values) {
    if (!Ready()) return 0;
    CADOCommand command(connection_.get(), sql);
    for (const CString& value : values) command.AddParameter(CADOParameter(value));
    if (command.Execute()) return 1;
    return Fail(command.GetLastErrorString()), 0;
}

// Appends to the list without clearing it; the callers do that. With otherAsText set, a column
// type without a rule of its own still gives its text.
void CSpecOperate::FirstColumn(SpecTexts& list) {
    for (recordset_.MoveFirst(); !recordset_.IsEOF(); recordset_.MoveNext())
        list.push_back(ValueText(recordset_, 0, true));
}

// Rows are appended to what the caller already holds. With otherAsText false, a field whose type
// has no rule keeps its place in the row as an empty text, so column positions stay aligned.
void CSpecOperate::ReadRows(SpecRows& rows, int firstColumn, bool otherAsText) {
    for (recordset_.MoveFirst(); !recordset_.IsEOF(); recordset_.MoveNext()) {
        std::vector<CString> row;
        for (int at = firstColumn; at < recordset_.GetFieldCount(); ++at)
            row.push_back(ValueText(recordset_, at, otherAsText));
        rows.push_back(std::move(row));
    }
}

// The list is cleared whether or not the query ran, so a failed query leaves it empty instead of
// showing old entries.
void CSpecOperate::GetAllSpec(SpecTexts& specs) {
    const bool ran = Query("SELECT DISTINCT 专业 FROM 材质类型表", {});
    specs.clear();
    if (ran) FirstColumn(specs);
}

// An empty spec leaves classes as it was. Otherwise the clearing comes after the query has copied
// spec into its values, so spec may even refer to an element of classes.
void CSpecOperate::GetAllSpecClass(const CString& spec, SpecTexts& classes) {
    if (spec.IsEmpty()) return;
    const bool ran = Query("SELECT DISTINCT 材质分类 FROM 材质类型表 WHERE 专业 = ?", {spec});
    classes.clear();
    if (ran) FirstColumn(classes);
}

void CSpecOperate::GetSpecSet(const CString& specClass, SpecTexts& types) {
    if (specClass.IsEmpty()) return;
    const bool ran = Query("SELECT DISTINCT 材质类型 FROM 材质类型表 WHERE 材质分类 = ?", {specClass});
    types.clear();
    if (ran) FirstColumn(types);
}

// Splits the types of one class by 系统类型: 0 goes to userTypes, 1 to systemTypes, each in ascending
// priority. The priority is selected only because a DISTINCT query sorts by selected columns;
// FirstColumn then ignores it. A type stored with two priorities therefore appears twice.
void CSpecOperate::GetSpecSet(const CString& specClass, SpecTexts& userTypes, SpecTexts& systemTypes) {
    if (specClass.IsEmpty()) return;
    const CString base = "SELECT DISTINCT 材质类型, 材质优先级 FROM 材质类型表 WHERE 材质分类 = ?";
    for (const auto& [flag, list] : {std::pair{"0", &userTypes}, {"1", &systemTypes}}) {
        const bool ran = Query(base + " AND 系统类型 = " + flag + " ORDER BY 材质优先级 ASC", {specClass});
        list->clear();
        if (ran) FirstColumn(*list);
    }
}

// Succeeds only when exactly one distinct priority is found. Several rows with the same priority
// collapse into one through DISTINCT, but two different priorities, like no row at all, return 0
// and leave priority unchanged.
int CSpecOperate::GetSpecPriority(const CString& spec, const CString& specClass, const CString& type, int& priority) {
    if (spec.IsEmpty() || specClass.IsEmpty() || type.IsEmpty()) return 0;
    if (!Query("SELECT DISTINCT 材质优先级 FROM 材质类型表 WHERE 专业 = ? AND 材质分类 = ? AND 材质类型 = ?",
               {spec, specClass, type}) ||
        recordset_.GetRecordCount() != 1)
        return 0;
    // The value has to be taken before Close, which gives up the row it is read from.
    CString value;
    recordset_.GetFieldValue("材质优先级", value);
    recordset_.Close();
    priority = std::atoi(value);
    return 1;
}

// Looks only within currentSpec_ and currentClass_, so these must be set before the call. A failed
// query gives 0, the same as a type that is not found.
int CSpecOperate::isSysSpec(const CString& type) {
    const bool ran = Query("SELECT * FROM 材质类型表 WHERE 专业 = ? AND 材质分类 = ? AND 材质类型 = ? AND 系统类型 = 1",
                           {currentSpec_, currentClass_, type});
    return ran && !recordset_.IsEOF() ? 1 : 0;
}

// Same lookup as isSysSpec but without the 系统类型 condition, so the user's own types count as well.
int CSpecOperate::SpecisInSystem(const CString& type) {
    const bool ran = Query("SELECT * FROM 材质类型表 WHERE 专业 = ? AND 材质分类 = ? AND 材质类型 = ?",
                           {currentSpec_, currentClass_, type});
    return ran && !recordset_.IsEOF() ? 1 : 0;
}

// Starts at column 1, so the table's first column is left out of every row.
void CSpecOperate::ReadAllData(const CString& table, SpecRows& rows) {
    if (table.IsEmpty() || !CreateRecortRet(table, CADORecordset::openTable)) return;
    ReadRows(rows, 1, true);
}

// The statement is run as the caller wrote it, with nothing bound; table is only tested for being
// empty.
void CSpecOperate::ReadDataBatch(const CString& table, SpecRows& rows, const CString& statement) {
    if (table.IsEmpty() || !CreateRecortRet(statement, CADORecordset::openQuery)) return;
    ReadRows(rows, 0, false);
}

// The column list and its order come from the object named table + "查询", but the rows are read
// from the table itself. Names cannot be bound as parameters, so they are quoted through
// Identifier.
void CSpecOperate::GetSpecAllData(SpecRows& rows, const CString& table, const CString& type) {
    std::vector<CADOFieldInfo> fields;
    if (GetFiledValue(table + "查询", fields) != 0 || fields.empty() || !connection_->HasTable(table)) return;
    CString columns;
    for (const CADOFieldInfo& field : fields) columns += (columns.IsEmpty() ? "" : ",") + Identifier(field.m_strName);
    if (Query("SELECT " + columns + " FROM " + Identifier(table) + " WHERE 材质类型 = ?", {type}))
        ReadRows(rows, 0, false);
}

// Builds one SELECT from checked names and bound values. An unknown column aborts with 0, whereas
// a condition that does not fit the table is dropped, which widens the result. Columns A (sort
// kind 0, position 2) and B (kind 1, position 1) give SELECT DISTINCT "A","B" and ORDER BY "B"
// DESC,"A" ASC.
int CSpecOperate::ColumnQuery(const CString& table, const std::vector<FiledInf>& columns, const CString& type,
                              const std::vector<SysSpecNode>& conditions, bool mapRequested, SpecRows& rows) {
    if (columns.empty()) return 0;
    std::vector<CADOFieldInfo> fields;
    if (GetFiledValue(table, fields) != 0) return 0;
    const auto columnNamed = [&fields](const CString& name) {
        return std::find_if(fields.begin(), fields.end(),
                            [&name](const CADOFieldInfo& f) { return f.m_strName == name; });
    };
    CString select;
    // Keyed by sort position, so the ORDER BY follows the positions and not the column order. When
    // two columns share a position, emplace keeps the first.
    std::map<std::int16_t, CString> order;
    for (const FiledInf& column : columns) {
        const CString name = mapRequested ? GetMapString(column.m_strName) : column.m_strName;
        // "*" is no field name, so it skips the lookup and is written unquoted.
        if (name != "*" && columnNamed(name) == fields.end()) return 0;
        const CString written = name == "*" ? name : Identifier(name);
        if (column.m_nSortKind == 0) order.emplace(column.m_nSortPos, written + " ASC");
        if (column.m_nSortKind == 1) order.emplace(column.m_nSortPos, written + " DESC");
        select += (select.IsEmpty() ? "" : ",") + written;
    }
    CString sql = "SELECT DISTINCT " + select + " FROM " + Identifier(table);
    std::vector<CString> values;
    if (!type.IsEmpty()) {
        sql += " WHERE 材质类型 = ?";
        values.push_back(type);
    }
    for (const SysSpecNode& condition : conditions) {
        // Condition names go through GetMapString even when mapRequested is false; that flag
        // governs the selected columns only.
        const CString name = GetMapString(condition.m_strName);
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const CADOFieldInfo& f) {
            // TransformValue serves only as a test that the value suits the field's type; the
            // value bound below is the untransformed one.
            return f.m_strName == name && !TransformValue(f.m_nType, condition.m_strValue).IsEmpty();
        });
        if (field == fields.end()) continue;
        // An empty values list means that no WHERE has been written yet, so each clause must push
        // its value right after its text.
        sql += (values.empty() ? " WHERE " : " AND ") + Identifier(name) + " = ?";
        values.push_back(condition.m_strValue);
    }
    CString sort;
    for (const auto& [position, entry] : order) sort += (sort.IsEmpty() ? "" : ",") + entry;
    if (!sort.IsEmpty()) sql += " ORDER BY " + sort;
    if (!Query(sql, values)) return 0;
    ReadRows(rows, 0, false);
    return 1;
}

int CSpecOperate::GetSpecData(const std::vector<FiledInf>& columns, SpecRows& rows, const CString& table,
                              const CString& type, const std::vector<SysSpecNode>& conditions) {
    if (table.IsEmpty() && type.IsEmpty()) return 0;
    return ColumnQuery(table, columns, type, conditions, true, rows);
}

// The empty type leaves out the 材质类型 condition, and the column names must be the table's own
// because they are not mapped.
int CSpecOperate::GetMatchLineData(const std::vector<FiledInf>& columns, SpecRows& rows,
                                   const std::vector<SysSpecNode>& conditions) {
    return ColumnQuery(kMatchLine, columns, CString(), conditions, false, rows);
}

// The column list puts 等级 before 管径, so grade is bound before diameter, the reverse of the
// parameter order.
int CSpecOperate::InsertMatchItem(const CString& wireType, const CString& section, const CString& count,
                                  const CString& conduitType, const CString& diameter, const CString& grade) {
    return Execute("INSERT INTO 导线配管(导线类型,导线截面,根数,配管类型,等级,管径) VALUES(?,?,?,?,?,?)",
                   {wireType, section, count, conduitType, grade, diameter});
}

// The five columns in the condition are the table's primary key, and 管径 is the only one outside
// it. A missing key is inserted, an existing one gets the new diameter.
int CSpecOperate::ModifyMatchLine(const CString& wireType, const CString& section, const CString& count,
                                  const CString& conduitType, const CString& diameter, const CString& grade) {
    const CString where = " WHERE 导线类型 = ? AND 导线截面 = ? AND 根数 = ? AND 配管类型 = ? AND 等级 = ?";
    if (!Query("SELECT * FROM 导线配管" + where, {wireType, section, count, conduitType, grade})) return 0;
    if (recordset_.GetRecordCount() < 1) return InsertMatchItem(wireType, section, count, conduitType, diameter, grade);
    // The "?" of SET comes before those of the condition, so diameter is bound first here.
    return Execute("UPDATE 导线配管 SET 管径 = ?" + where, {diameter, wireType, section, count, conduitType, grade});
}
