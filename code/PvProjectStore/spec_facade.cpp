// The facade: every call on the singleton, which is made on first use.

#include "PvProjectStore/SpecOperate.h"

namespace {

// Passes the facade's calls to the one CSpecOperate and turns some of its bool results into the
// numbers callers expect. Spec() makes the object when there is none, which opens no database yet;
// the first query does that. All callers share its connection and its single recordset, so a call
// that opens a recordset replaces the result of the one before. DelInstance drops all of this, and
// the next call through Spec() starts with a new object.
CSpecOperate& Spec() { return *CSpecOperate::instance(); }

}  // namespace

void CISpecOperate::GetAllSpec(SpecTexts& specs) { Spec().GetAllSpec(specs); }
void CISpecOperate::GetAllSpecClass(const CString& spec, SpecTexts& classes) { Spec().GetAllSpecClass(spec, classes); }
void CISpecOperate::GetSpecSet(const CString& specClass, SpecTexts& types) { Spec().GetSpecSet(specClass, types); }
void CISpecOperate::GetSpecSet(const CString& specClass, SpecTexts& userTypes, SpecTexts& systemTypes) {
    Spec().GetSpecSet(specClass, userTypes, systemTypes);
}
int CISpecOperate::GetSpecPriority(const CString& spec, const CString& specClass, const CString& type, int& priority) {
    return Spec().GetSpecPriority(spec, specClass, type, priority);
}
int CISpecOperate::isSysSpec(const CString& type) { return Spec().isSysSpec(type); }
int CISpecOperate::SpecisInSystem(const CString& type) { return Spec().SpecisInSystem(type); }
void CISpecOperate::SetCurrSpec(const CString& spec) { Spec().SetCurrSpec(spec); }
void CISpecOperate::SetCurrClass(const CString& specClass) { Spec().SetCurrClass(specClass); }
CString CISpecOperate::GetCurrSpec() { return Spec().GetCurrSpec(); }
CString CISpecOperate::GetCurrClass() { return Spec().GetCurrClass(); }
// A key without a mapping comes back unchanged, so a result equal to the argument means no other
// name is known.
CString CISpecOperate::GetMapString(const CString& key) { return Spec().GetMapString(key); }
CString CISpecOperate::GetRevMapString(const CString& value, const CString& speciality) {
    return Spec().GetRevMapString(value, speciality);
}
CString CISpecOperate::CutTrailZero(const CString& text) {
    // The cutting itself needs no object; this line only makes sure the instance exists.
    Spec();
    return CSpecOperate::CutTrailZero(text);
}
void CISpecOperate::ReadAllData(const CString& table, SpecRows& rows) { Spec().ReadAllData(table, rows); }
void CISpecOperate::ReadDataBatch(const CString& table, SpecRows& rows, const CString& statement) {
    Spec().ReadDataBatch(table, rows, statement);
}
void CISpecOperate::GetSpecAllData(SpecRows& rows, const CString& table, const CString& type) {
    Spec().GetSpecAllData(rows, table, type);
}
int CISpecOperate::GetSpecData(const std::vector<FiledInf>& columns, SpecRows& rows, const CString& table,
                               const CString& type, const std::vector<SysSpecNode>& conditions) {
    return Spec().GetSpecData(columns, rows, table, type, conditions);
}
int CISpecOperate::GetMatchLineData(const std::vector<FiledInf>& columns, SpecRows& rows,
                                    const std::vector<SysSpecNode>& conditions) {
    return Spec().GetMatchLineData(columns, rows, conditions);
}
int CISpecOperate::InsertMatchItem(const CString& wireType, const CString& section, const CString& count,
                                   const CString& conduitType, const CString& diameter, const CString& grade) {
    return Spec().InsertMatchItem(wireType, section, count, conduitType, diameter, grade);
}
int CISpecOperate::ModifyMatchLine(const CString& wireType, const CString& section, const CString& count,
                                   const CString& conduitType, const CString& diameter, const CString& grade) {
    return Spec().ModifyMatchLine(wireType, section, count, conduitType, diameter, grade);
}
// After a 1 the rows stay in the shared recordset, to be read through RetRecordset and counted
// with GetRecordCount.
int CISpecOperate::DealwithDb(const char* statement, int option) { return Spec().DealwithDb(statement, option); }
// Here 1 is success and 0 failure, the reverse of GetFiledValue, which gives 0 on success.
long CISpecOperate::CreateRecortRet(const char* source, int option) {
    return Spec().CreateRecortRet(source, option) ? 1 : 0;
}
int CISpecOperate::Delete(const char* statement, int option) { return Spec().Delete(statement, option); }
// A reference, not a copy: finish reading before the next call that opens a recordset, such as
// DealwithDb or GetFiledValue, and before DelInstance.
CADORecordset& CISpecOperate::RetRecordset() { return Spec().RetRecordset(); }
unsigned long CISpecOperate::GetRecordCount() { return Spec().GetRecordCount(); }
bool CISpecOperate::GetAllTableName(SpecTexts& names) { return Spec().GetAllTableName(names); }
bool CISpecOperate::GetAllViewName(std::set<CString>& names) { return Spec().GetAllViewName(names); }
long CISpecOperate::GetFiledValue(const CString& table, std::vector<CADOFieldInfo>& fields) {
    return Spec().GetFiledValue(table, fields);
}
// The transaction belongs to the shared connection, so whatever DealwithDb or Delete runs before
// the commit or rollback is part of it, whoever made the call.
long CISpecOperate::BeginTransaction() { return Spec().BeginTransaction(); }
long CISpecOperate::CommitTransaction() { return Spec().CommitTransaction(); }
long CISpecOperate::RollbackTransaction() { return Spec().RollbackTransaction(); }
bool CISpecOperate::CopyMachineTable() { return Spec().CopyMachineTable(); }
int CISpecOperate::CreateGrooveTable() { return Spec().CreateGrooveTable() ? 1 : 0; }
int CISpecOperate::ImportOldPipeSpec(const CString&) { return 1; }
void CISpecOperate::DelInstance() {
    // Makes an instance if there is none, just to have it deleted on the next line. No database is
    // opened for that.
    Spec();
    CSpecOperate::DeleteInst();
}
