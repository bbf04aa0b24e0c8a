// The material database: connection, seed, upgrade and schema.

#include <filesystem>

#include "PvProjectStore/ModelHooks.h"
#include "PvProjectStore/Project.h"
#include "PvProjectStore/SpecOperate.h"
#include "PvSysStore/SysData.h"
#include "ado/ado_command.h"
#include "ado/connection_string.h"
#include "mfc/app.h"
#include "project_files.h"
#include "spec_sql.h"
#include "win32/files.h"
#include "win32/paths.h"

using pv::project::JoinPath;

namespace {

// Holds the single CSpecOperate and keeps its connection to materialTable.mdb in step with the
// open project. Queries pass through Ready, which accepts an open connection for the same project
// path and otherwise runs InitDb. InitDb copies the system folder's seed when the project has no
// database, opens the file and, after a change of project path, runs UpdateDb, which adds missing
// tables and fills them from the seed. CreateRecortRet reopens the one shared recordset, so a
// result lasts only until the next query. Fail keeps the reason of a failure in lastError_.
std::unique_ptr<CSpecOperate>& Instance() {
    static std::unique_ptr<CSpecOperate> instance;
    return instance;
}

constexpr const char* kDatabaseFile = "materialTable.mdb";

// Internal names and column titles on the left, plain names on the right. Keys are unique but
// values are not: 材质类型 and 壁厚 each belong to several keys, which GetRevMapString has to settle.
constexpr std::pair<const char*, const char*> kNameMap[] = {
    {"AM_PipelineMaterial", "材质类型"},
    {"AM_DxLeadType", "材质类型"},
    {"AM_CanalMaterial", "材质类型"},
    {"AM_TroughMaterial", "材质类型"},
    {"HVAC_DuctMaterial", "材质类型"},
    {"AM_NominalDiameter", "名称"},
    {"AM_PipelineThickness", "壁厚"},
    {"AM_CanalSpec", "公称口径"},
    {"AM_DxLeadSpec", "导体标称截面"},
    {"AM_TroughHeight", "高H"},
    {"AM_TroughWidth", "宽W"},
    {"HVAC_DuctThickness", "壁厚"},
    {"内径(mm)", "内径"},
    {"外径(mm)", "外径"},
    {"比重(Kg/m)", "比重"},
    {"规格(mm)", "规格"},
    {"比重(Kg/cm3)", "风管比重"},
    {"重量(Kg/Km)", "重量"},
    {"电缆规格(mm2)", "电缆规格"},
    {"单线直径(mm)", "单线直径"},
    {"绝缘/护套标称厚度(mm)", "绝缘护套标称厚度"},
    {"平均外径上限(mm)", "平均外径上限"},
};

// The path with the file's size and time of last change: what tells one version of a
// file from the next.
CString FileIdentity(const CString& path) {
    std::error_code error;
    const std::filesystem::path native(pv::path::ToNative(path.view()));
    const auto size = std::filesystem::file_size(native, error);
    const auto changed = std::filesystem::last_write_time(native, error).time_since_epoch().count();
    CString identity;
    // Gives, for example, "path|4096|123456". InitDb only compares such texts for equality, so the
    // unit and epoch of the time do not matter. When the time cannot be read, both numbers are
    // written as 0.
    identity.Format("%s|%llu|%lld", path.GetString(), static_cast<unsigned long long>(error ? 0 : size),
                    static_cast<long long>(error ? 0 : changed));
    return identity;
}

bool OpenFile(CADODatabase& database, const CString& path) {
    // The path is quoted because a semicolon in a folder name would otherwise end the Data Source
    // value.
    const std::string connection =
        "Provider=Microsoft.Jet.OLEDB.4.0;Data Source =" + pv::ado::QuoteConnectionValue(path.str());
    return database.Open(connection.c_str(), "", "") != FALSE;
}

}  // namespace

CSpecOperate* CSpecOperate::instance() {
    if (!Instance()) Instance().reset(new CSpecOperate);
    return Instance().get();
}

// Pointers and references obtained through instance() are dead after this. Without an instance it
// does nothing.
void CSpecOperate::DeleteInst() { Instance().reset(); }

// The database opens on first use, not here: the first query opens it too, and a
// damaged file would show its warning twice.
CSpecOperate::CSpecOperate() : connection_(std::make_unique<CADODatabase>()) {
    for (const auto& [key, value] : kNameMap) nameMap_.emplace(key, value);
}

CSpecOperate::~CSpecOperate() = default;

// Always false, so a bool method can return it directly; methods with an int result add ", 0"
// after the call.
bool CSpecOperate::Fail(const CString& reason) {
    lastError_ = reason;
    return false;
}

// Gives false without touching lastError_ when the system folder is unknown or the seed is missing
// or will not open.
bool CSpecOperate::OpenSeed(CADODatabase& seed) const {
    const CString seedPath = SeedPath();
    return !seedPath.IsEmpty() && pv::win32::FileExists(seedPath) && OpenFile(seed, seedPath);
}

CString CSpecOperate::SeedPath() const {
    const CString system = CISysdata::GetPVSysDir();
    return system.IsEmpty() ? CString() : JoinPath(system, kDatabaseFile);
}

int CSpecOperate::InitDb() {
    // Without an open project there is no database: nothing is created elsewhere.
    const CString folder = CIProject::GetPrjDir();
    if (folder.IsEmpty()) {
        // The recordset was opened on the connection, so it is closed before it.
        recordset_.Close();
        connection_->Close();
        openedFile_.Empty();
        return Fail("no project is open"), 0;
    }
    const CString file = JoinPath(folder, kDatabaseFile);
    if (!pv::win32::FileExists(file)) {
        const CString seed = SeedPath();
        if (seed.IsEmpty() || !pv::win32::FileExists(seed)) return Fail("no material database and no seed"), 0;
        // TRUE makes the copy fail if the file has appeared since the test above, so an existing
        // project database is never overwritten.
        if (!CopyFileA(seed, file, TRUE)) return Fail("cannot copy the seed into " + file), 0;
    }
    // A project in another folder has another file and reconnects. Another project file in the
    // same folder keeps the connection and only reaches the path test further down.
    if (openedFile_ != file || !connection_->IsOpen()) {
        recordset_.Close();
        // Every query asks for the connection: a damaged file, which can take SQLite
        // long to refuse, is tried and reported once until it changes.
        const CString identity = FileIdentity(file);
        // The recordset is already closed here, but lastError_ is left as it was.
        if (identity == failedOpen_) return 0;
        if (!OpenFile(*connection_, file)) {
            openedFile_.Empty();
            // Noted before the message box, whose message loop can let another query in: that
            // query then stops at the test above and shows no second box.
            failedOpen_ = identity;
            AfxMessageBox(connection_->GetLastErrorString() + "故障", MB_ICONEXCLAMATION);
            return Fail(connection_->GetLastErrorString()), 0;
        }
        failedOpen_.Empty();
        openedFile_ = file;
    }
    if (CIProject::GetPrjPath() != recordedPath_) {
        // Recorded before the upgrade, so that a query made while UpdateDb runs finds Ready
        // satisfied and does not start InitDb again.
        recordedPath_ = CIProject::GetPrjPath();
        UpdateDb();
    }
    // Also clears reasons left by steps of the upgrade.
    lastError_.Empty();
    return 1;
}

// The path is compared as well as the connection: after a switch of project the old connection is
// still open, but on the wrong project's data.
bool CSpecOperate::Ready() {
    if (connection_->IsOpen() && CIProject::GetPrjPath() == recordedPath_) return true;
    return InitDb() == 1;
}

// Opens nothing and does not keep the path. It drops the instance, so the next query connects to
// the current project's database, and reports whether the path exists.
int CSpecOperate::Open(const CString& path) {
    DeleteInst();
    return pv::win32::FileExists(path) ? 1 : 0;
}

void CSpecOperate::UpdateDb() {
    SpecTexts tables;
    if (!GetAllTableName(tables)) return;
    // Looks in the list read at the start, so tables created further down do not change the
    // answers.
    const auto has = [&tables](const char* name) {
        return std::find(tables.begin(), tables.end(), CString(name)) != tables.end();
    };
    // The version table marks an upgraded database; where it exists, nothing below runs again.
    if (has("数据库版本")) return;
    const ProjectModelHooks& hooks = GetProjectModelHooks();
    if (hooks.showProgress) hooks.showProgress("正在升级材质表...");
    connection_->Execute(pv::project::spec::kCreateVersionTable);
    connection_->Execute("INSERT INTO 数据库版本 (version) VALUES (1)");
    if (!has("导线配管")) UpgradeMatchLine();
    // CreateGrooveTable makes both tables, so it runs only when neither is there.
    if (!has("沟槽配件") && !has("机械配件")) CreateGrooveTable();
    CADOCommand flag(connection_.get(),
                     "UPDATE 材质类型表 SET 系统类型 = 1 WHERE 专业 = ? AND 材质分类 = ? AND 材质类型 = ?");
    // The values fill the question marks in order: speciality 给排水, class 管道, type 螺旋降噪管.
    for (const char* value : {"给排水", "管道", "螺旋降噪管"}) flag.AddParameter(CADOParameter(value));
    flag.Execute();
    if (hooks.closeProgress) hooks.closeProgress();
}

int CSpecOperate::UpgradeMatchLine() {
    CADODatabase seed;
    if (!OpenSeed(seed)) return 0;
    // Rows are copied only when the table was just created. The result 1 says that the seed could
    // be opened, nothing more.
    if (connection_->Execute(pv::project::spec::kCreateMatchLineTable)) CopySeedRows(seed, "导线配管");
    return 1;
}

bool CSpecOperate::CreateGrooveTable() {
    CADODatabase seed;
    if (!OpenSeed(seed)) return false;
    if (connection_->Execute(pv::project::spec::kCreateGrooveTable)) CopySeedRows(seed, "沟槽配件");
    if (connection_->Execute(pv::project::spec::kCreateMachineTable)) CopySeedRows(seed, "机械配件");
    return true;
}

bool CSpecOperate::CopyMachineTable() {
    if (!Ready()) return false;
    CADODatabase seed;
    if (!OpenSeed(seed)) return false;
    // Copies into an existing table only, and creates none. The result is true even when the table
    // is absent.
    if (connection_->HasTable("机械配件")) CopySeedRows(seed, "机械配件");
    return true;
}

bool CSpecOperate::CopySeedRows(CADODatabase& seed, const char* table) {
    CADORecordset source;
    if (!source.Open(&seed, table, CADORecordset::openTable)) return false;
    CString columns;
    CString marks;
    for (int at = 0; at < source.GetFieldCount(); ++at) {
        CADOFieldInfo field;
        source.GetFieldInfo(at, &field);
        // Names and marks grow together: two fields give two names and "?,?". Naming the columns
        // makes the insert independent of their order in the project's table.
        columns += (at ? "," : "") + pv::project::spec::Identifier(field.m_strName);
        marks += at ? ",?" : "?";
    }
    const CString insert =
        "INSERT INTO " + pv::project::spec::Identifier(table) + "(" + columns + ") VALUES(" + marks + ")";
    // Rows the project already holds are refused by their key and passed over.
    for (; !source.IsEOF(); source.MoveNext()) {
        // A new command for each row starts with no parameters; they are then added in the same
        // field order as the names.
        CADOCommand command(connection_.get(), insert);
        for (int at = 0; at < source.GetFieldCount(); ++at)
            command.AddParameter(pv::project::spec::FieldParameter(source, at));
        command.Execute();
    }
    return true;
}

bool CSpecOperate::GetAllTableName(SpecTexts& names) {
    if (!connection_->IsOpen() && !Ready()) return false;
    return connection_->GetTableNames(names) || Fail(connection_->GetLastErrorString());
}

bool CSpecOperate::GetAllViewName(std::set<CString>& names) {
    if (!connection_->IsOpen() && !Ready()) return false;
    SpecTexts views;
    if (!connection_->GetViewNames(views)) return Fail(connection_->GetLastErrorString());
    // Adds to the caller's set, and names already in it stay.
    names.insert(views.begin(), views.end());
    return true;
}

long CSpecOperate::GetFiledValue(const CString& table, std::vector<CADOFieldInfo>& fields) {
    // Opens the table in the shared recordset, which replaces the last query's result and stays
    // open. The fields are appended to the caller's list.
    if (table.IsEmpty() || !CreateRecortRet(table, CADORecordset::openTable)) return E_UNEXPECTED;
    for (int at = 0; at < recordset_.GetFieldCount(); ++at) {
        CADOFieldInfo field;
        recordset_.GetFieldInfo(at, &field);
        fields.push_back(field);
    }
    return 0;
}

bool CSpecOperate::CreateRecortRet(const char* source, int option) {
    if (!source || !*source) return false;
    // Closed before Ready, which may reconnect to another file. The previous result is therefore
    // gone even when the new source fails to open; only an empty source leaves it in place.
    recordset_.Close();
    if (!Ready()) return false;
    if (recordset_.Open(connection_.get(), source, option)) return true;
    return Fail(recordset_.GetLastErrorString());
}

int CSpecOperate::DealwithDb(const char* statement, int option) { return CreateRecortRet(statement, option) ? 1 : 0; }

int CSpecOperate::Delete(const char* statement, int option) {
    // The statement serves to open the recordset; the removal is then made through the recordset's
    // own Delete.
    if (!CreateRecortRet(statement, option)) return 0;
    if (recordset_.Delete()) return 1;
    return Fail(recordset_.GetLastErrorString()), 0;
}

unsigned long CSpecOperate::GetRecordCount() {
    // 0 stands for an empty result as well as for no open recordset.
    return recordset_.IsOpen() ? static_cast<unsigned long>(recordset_.GetRecordCount()) : 0;
}

long CSpecOperate::BeginTransaction() { return Ready() ? connection_->BeginTransaction() : -1; }
// Commit and rollback skip Ready on purpose of order: it could reconnect to another project's
// file, while a transaction must end on the connection where it began.
long CSpecOperate::CommitTransaction() { return connection_->CommitTransaction(); }
long CSpecOperate::RollbackTransaction() { return connection_->RollbackTransaction(); }

CString CSpecOperate::GetMapString(const CString& key) const {
    const auto found = nameMap_.find(key);
    return found == nameMap_.end() ? key : found->second;
}

CString CSpecOperate::GetRevMapString(const CString& value, const CString& speciality) const {
    // Two keys map to 壁厚, so the speciality decides: 暖通 gives the duct key, anything else the
    // pipeline key.
    if (value == "壁厚") return speciality == "暖通" ? "HVAC_DuctThickness" : "AM_PipelineThickness";
    // For 材质类型 this gives AM_CanalMaterial, the lowest of its keys. A value no key maps to is
    // returned as it is.
    for (const auto& [key, mapped] : nameMap_)
        if (mapped == value) return key;  // keys in order: the first key of a value wins
    return value;
}

CString CSpecOperate::CutTrailZero(const CString& text) {
    // Without this test "100" would lose its zeros and become "1".
    if (text.Find('.') < 0) return text;
    CString cut = text;
    while (!cut.IsEmpty() && cut[cut.GetLength() - 1] == '0') cut = cut.Left(cut.GetLength() - 1);
    // The point goes only after the zeros: "3.00" becomes "3." and then "3", while "2.50" stops at
    // "2.5".
    if (!cut.IsEmpty() && cut[cut.GetLength() - 1] == '.') cut = cut.Left(cut.GetLength() - 1);
    return cut;
}

// Writes a value as a literal by field type: a number stays bare, as in 25, and typeVarWChar text
// gets double quotes around it, as in "abc".
CString CSpecOperate::TransformValue(short type, const CString& value) {
    switch (type) {
        case CADORecordset::typeSmallInt:
        case CADORecordset::typeInteger:
        case CADORecordset::typeSingle:
        case CADORecordset::typeDouble:
        case CADORecordset::typeBigInt: return value;
        case CADORecordset::typeVarWChar: return "\"" + value + "\"";
        // Other field types give an empty string whatever the value is, so a caller cannot tell
        // them from an empty number field.
        default: return CString();
    }
}
