// The project's material database (materialTable.mdb, SQLite through the ADO layer), as
// the project store reads it: the input replaces the open project's database, the
// store opens it afresh (bringing an old one up to date), and every query the store
// offers runs over it: table and view names, the fields of each table, every row of
// each, and the specialities, classes and types of the material type table. A damaged
// or hostile file (another schema, other field types, values of any storage class) is
// answered with empty results or refusals, never with a crash, a leak or a hang.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "PvProjectStore/SpecOperate.h"
#include "fuzz_project.h"
#include "fuzz_support.h"
#include "win32/paths.h"

namespace {

// Enough of each list to reach every query without making a big file slow.
constexpr std::size_t kListed = 4;

std::string& DatabaseFile() {
    static std::string file;
    return file;
}

template <class List>
std::size_t Listed(const List& list) {
    return std::min(list.size(), kListed);
}

void ReadEveryTable(CSpecOperate& spec) {
    SpecTexts tables;
    if (!spec.GetAllTableName(tables)) return;
    std::set<CString> views;
    spec.GetAllViewName(views);
    for (std::size_t at = 0; at < Listed(tables); ++at) {
        std::vector<CADOFieldInfo> fields;
        const bool described = spec.GetFiledValue(tables[at], fields) == 0;
        SpecRows rows;
        spec.ReadAllData(tables[at], rows);
        // Each row lists the fields after the first.
        for (const std::vector<CString>& row : rows)
            pv::fuzz::Require(described && row.size() + 1 == fields.size(), "a row has a value for each field");
        SpecRows same;
        spec.GetSpecAllData(same, tables[at], "焊接钢管");
    }
}

void ReadMaterialTypes(CSpecOperate& spec) {
    SpecTexts specialities;
    spec.GetAllSpec(specialities);
    for (std::size_t s = 0; s < Listed(specialities); ++s) {
        SpecTexts classes;
        spec.GetAllSpecClass(specialities[s], classes);
        spec.SetCurrSpec(specialities[s]);
        for (std::size_t c = 0; c < Listed(classes); ++c) {
            SpecTexts types, userTypes, systemTypes;
            spec.GetSpecSet(classes[c], types);
            spec.GetSpecSet(classes[c], userTypes, systemTypes);
            spec.SetCurrClass(classes[c]);
            for (std::size_t t = 0; t < Listed(types); ++t) {
                int priority = 0;
                spec.GetSpecPriority(specialities[s], classes[c], types[t], priority);
                spec.isSysSpec(types[t]);
                spec.SpecisInSystem(types[t]);
            }
        }
    }
}

void ReadWiresAndConduits(CSpecOperate& spec) {
    std::vector<FiledInf> columns(2);
    columns[0].m_strName = "管径";
    columns[0].m_nSortKind = 0;
    columns[1].m_strName = "配管类型";
    columns[1].m_nSortKind = 1;
    columns[1].m_nSortPos = 1;
    std::vector<SysSpecNode> conditions(2);
    conditions[0].m_strName = "导线类型";
    conditions[0].m_strValue = "BV";
    conditions[1].m_strName = "根数";
    conditions[1].m_strValue = "3";
    SpecRows rows;
    spec.GetMatchLineData(columns, rows, conditions);
    std::vector<FiledInf> star(1);
    star[0].m_strName = "*";
    SpecRows pipes;
    spec.GetSpecData(star, pipes, "焊接钢管", "焊接钢管", conditions);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    DatabaseFile() = pv::path::Join(pv::fuzz::NewScratchProject(PV_SYSDATA_DIR), "materialTable.mdb");
    CSpecOperate::DeleteInst();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The connection is closed before the file under it is replaced.
    CSpecOperate::DeleteInst();
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        if (pv::fuzz::Exists(DatabaseFile() + suffix)) pv::fuzz::Remove(DatabaseFile() + suffix);
    pv::fuzz::WriteBytes(DatabaseFile(), pv::fuzz::AsText(data, size));
    CSpecOperate& spec = *CSpecOperate::instance();
    ReadEveryTable(spec);
    ReadMaterialTypes(spec);
    ReadWiresAndConduits(spec);
    CSpecOperate::DeleteInst();
    return 0;
}
