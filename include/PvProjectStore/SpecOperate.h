#pragma once
// The project's material database ("materialTable.mdb"): material
// types by speciality and class, fittings, and the conduit a bundle of wires
// needs. One connection per process, on the database of the open project (seeded
// from the system folder when the project has none); it follows the project
// when another one is opened.
//
// Values from callers are always bound, never written into SQL; table and column
// names from callers are used only when the database has them. Statements that
// callers pass whole (CreateRecortRet, DealwithDb, Delete, ReadDataBatch) run as
// one statement each. Nothing throws: failures come back as the result.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "PvProjectStore_export.h"
#include "ado/ado_database.h"
#include "ado/ado_recordset.h"
#include "mfc/cstring.h"

#ifndef E_UNEXPECTED
#define E_UNEXPECTED static_cast<long>(static_cast<std::int32_t>(0x8000FFFFu))
#endif

// One requested column: its name, sort kind (0 ascending, 1 descending, other
// values unsorted) and sort position (smaller sorts first).
struct FiledInf {
    CString m_strName;
    std::int32_t m_nSortKind = -1;
    std::int16_t m_nSortPos = 0;
};

// One condition: a column and the value it must have.
struct SysSpecNode {
    CString m_strName;
    CString m_strValue;
};

using SpecRows = std::vector<std::vector<CString>>;
using SpecTexts = std::vector<CString>;

class PVPROJECTSTORE_EXPORT CSpecOperate {
public:
    static CSpecOperate* instance();
    static void DeleteInst();
    ~CSpecOperate();
    CSpecOperate(const CSpecOperate&) = delete;
    CSpecOperate& operator=(const CSpecOperate&) = delete;

    // 1 when the open project's database is open (seeded and brought up to date
    // when needed), 0 otherwise (no project, no database and no seed, or a
    // database that cannot be opened).
    int InitDb();
    // Drops the singleton; 1 when a file exists at the path.
    int Open(const CString& path);

    bool CreateRecortRet(const char* source, int option);
    int DealwithDb(const char* statement, int option);
    int Delete(const char* statement, int option);
    CADORecordset& RetRecordset() { return recordset_; }
    unsigned long GetRecordCount();
    long BeginTransaction();
    long CommitTransaction();
    long RollbackTransaction();
    // False (list unchanged) when the database cannot give its names.
    bool GetAllTableName(SpecTexts& names);
    bool GetAllViewName(std::set<CString>& names);
    // 0, or E_UNEXPECTED for an empty or unknown table.
    long GetFiledValue(const CString& table, std::vector<CADOFieldInfo>& fields);
    CString GetMapString(const CString& key) const;
    CString GetRevMapString(const CString& value, const CString& speciality) const;
    // Trailing zeros of a decimal fraction, and then its point, removed:
    // "12.5000" → "12.5", "3.0000" → "3"; a text without a point is kept ("100").
    static CString CutTrailZero(const CString& text);
    // The value as a literal of that column type; empty for a type that takes none.
    static CString TransformValue(short type, const CString& value);
    bool CreateGrooveTable();
    bool CopyMachineTable();

    void GetAllSpec(SpecTexts& specs);
    void GetAllSpecClass(const CString& spec, SpecTexts& classes);
    void GetSpecSet(const CString& specClass, SpecTexts& types);
    void GetSpecSet(const CString& specClass, SpecTexts& userTypes, SpecTexts& systemTypes);
    int GetSpecPriority(const CString& spec, const CString& specClass, const CString& type, int& priority);
    int isSysSpec(const CString& type);
    int SpecisInSystem(const CString& type);
    void SetCurrSpec(const CString& spec) { currentSpec_ = spec; }
    void SetCurrClass(const CString& specClass) { currentClass_ = specClass; }
    CString GetCurrSpec() const { return currentSpec_; }
    CString GetCurrClass() const { return currentClass_; }
    void ReadAllData(const CString& table, SpecRows& rows);
    void ReadDataBatch(const CString& table, SpecRows& rows, const CString& statement);
    void GetSpecAllData(SpecRows& rows, const CString& table, const CString& type);
    int GetSpecData(const std::vector<FiledInf>& columns, SpecRows& rows, const CString& table, const CString& type,
                    const std::vector<SysSpecNode>& conditions);
    int GetMatchLineData(const std::vector<FiledInf>& columns, SpecRows& rows,
                         const std::vector<SysSpecNode>& conditions);
    int InsertMatchItem(const CString& wireType, const CString& section, const CString& count,
                        const CString& conduitType, const CString& diameter, const CString& grade);
    int ModifyMatchLine(const CString& wireType, const CString& section, const CString& count,
                        const CString& conduitType, const CString& diameter, const CString& grade);

    // Why the last operation failed; empty after a success.
    CString GetLastError() const { return lastError_; }

private:
    CSpecOperate();

    // Runs a statement with its values bound on the shared record set.
    bool Query(const CString& sql, const std::vector<CString>& values);
    // Runs a statement that changes rows; 1 done, 0 refused.
    int Execute(const CString& sql, const std::vector<CString>& values);
    // The first column of every row of the shared record set.
    void FirstColumn(SpecTexts& list);
    // Every row of the shared record set from a column on.
    void ReadRows(SpecRows& rows, int firstColumn, bool otherAsText);
    // The column-driven query of GetSpecData and GetMatchLineData.
    int ColumnQuery(const CString& table, const std::vector<FiledInf>& columns, const CString& type,
                    const std::vector<SysSpecNode>& conditions, bool mapRequested, SpecRows& rows);

    // The open project's database, reopened when the project changed.
    bool Ready();
    void UpdateDb();
    int UpgradeMatchLine();
    // Copies every row of a seed table into the same table of the project.
    bool CopySeedRows(CADODatabase& seed, const char* table);
    bool Fail(const CString& reason);
    CString SeedPath() const;
    // The system folder's database, opened on its own connection.
    bool OpenSeed(CADODatabase& seed) const;

    CString recordedPath_;
    CString openedFile_;
    // The file, size and time of the database that last could not be opened: it is not
    // tried (nor warned about) again until it changes.
    CString failedOpen_;
    std::unique_ptr<CADODatabase> connection_;
    CADORecordset recordset_;
    CString currentSpec_;
    CString currentClass_;
    std::map<CString, CString> nameMap_;
    CString lastError_;
};

// The same operations for outside callers, each on the singleton.
class PVPROJECTSTORE_EXPORT CISpecOperate {
public:
    CISpecOperate() = delete;

    static void GetAllSpec(SpecTexts& specs);
    static void GetAllSpecClass(const CString& spec, SpecTexts& classes);
    static void GetSpecSet(const CString& specClass, SpecTexts& types);
    static void GetSpecSet(const CString& specClass, SpecTexts& userTypes, SpecTexts& systemTypes);
    static int GetSpecPriority(const CString& spec, const CString& specClass, const CString& type, int& priority);
    static int isSysSpec(const CString& type);
    static int SpecisInSystem(const CString& type);
    static void SetCurrSpec(const CString& spec);
    static void SetCurrClass(const CString& specClass);
    static CString GetCurrSpec();
    static CString GetCurrClass();
    static CString GetMapString(const CString& key);
    static CString GetRevMapString(const CString& value, const CString& speciality);
    static CString CutTrailZero(const CString& text);
    static void ReadAllData(const CString& table, SpecRows& rows);
    static void ReadDataBatch(const CString& table, SpecRows& rows, const CString& statement);
    static void GetSpecAllData(SpecRows& rows, const CString& table, const CString& type);
    static int GetSpecData(const std::vector<FiledInf>& columns, SpecRows& rows, const CString& table,
                           const CString& type, const std::vector<SysSpecNode>& conditions);
    static int GetMatchLineData(const std::vector<FiledInf>& columns, SpecRows& rows,
                                const std::vector<SysSpecNode>& conditions);
    static int InsertMatchItem(const CString& wireType, const CString& section, const CString& count,
                               const CString& conduitType, const CString& diameter, const CString& grade);
    static int ModifyMatchLine(const CString& wireType, const CString& section, const CString& count,
                               const CString& conduitType, const CString& diameter, const CString& grade);
    static int DealwithDb(const char* statement, int option);
    static long CreateRecortRet(const char* source, int option);
    static int Delete(const char* statement, int option);
    static CADORecordset& RetRecordset();
    static unsigned long GetRecordCount();
    static bool GetAllTableName(SpecTexts& names);
    static bool GetAllViewName(std::set<CString>& names);
    static long GetFiledValue(const CString& table, std::vector<CADOFieldInfo>& fields);
    static long BeginTransaction();
    static long CommitTransaction();
    static long RollbackTransaction();
    static bool CopyMachineTable();
    static int CreateGrooveTable();
    static int ImportOldPipeSpec(const CString& path);
    static void DelInstance();
};
