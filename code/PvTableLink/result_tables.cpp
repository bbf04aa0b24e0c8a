// The seven tables: each class's table name, its columns in declaration order and,
// for De_Result and PipeLink, the columns its table is created with.

#include "PvTableLink/ResultTables.h"

using namespace pv::tablelink;

// ---- Annex ----

CString CAnnex_RecordSet::GetTableName() { return "Annex"; }
// Makes no table: it returns 0 without reaching CreateTable, which only De_Result and PipeLink
// call among these seven classes.
int CAnnex_RecordSet::Create_New() { return 0; }
std::vector<ColumnBinding> CAnnex_RecordSet::Columns() {
    // Each entry pairs a column name with the member bound to it, so renaming a column means
    // changing the string and not only the member. ID is the identity column and the other eight
    // are plain text.
    return {IdentityColumn("ID", ID),           TextColumn("ByFloor", ByFloor),
            TextColumn("Handle", Handle),       TextColumn("Unit", Unit),
            TextColumn("Spec", Spec),           TextColumn("Name", Name),
            TextColumn("Parameter", Parameter), TextColumn("PipeHandle", PipeHandle),
            TextColumn("AttrName", AttrName)};
}

// ---- De_Result ----

CString CDe_Result_RecordSet::GetTableName() { return "De_Result"; }
// Binds the same 21 names that Create_New lists, but in another order: DECode stands third here
// and sixth there. A column added to one list has to be added to the other with the same kind, or
// the table made and its bindings no longer agree.
std::vector<ColumnBinding> CDe_Result_RecordSet::Columns() {
    // Origin and Flag are bound as number text, Quantity as real text and ReadAnnex as an integer.
    // These four must stay matched to their ColumnKind in Create_New; the columns besides them and
    // ID are Text in both lists.
    return {IdentityColumn("ID", ID),
            TextColumn("ByFloor", ByFloor),
            TextColumn("DECode", DECode),
            TextColumn("index", index),
            NumberTextColumn("Origin", Origin),
            TextColumn("Unit", Unit),
            TextColumn("AttrName", AttrName),
            TextColumn("Handle", Handle),
            TextColumn("Position", Position),
            TextColumn("RoomName", RoomName),
            TextColumn("RoomPos", RoomPos),
            TextColumn("FormBak", FormBak),
            TextColumn("DENumber", DENumber),
            TextColumn("DEName", DEName),
            TextColumn("Formula", Formula),
            RealTextColumn("Quantity", Quantity),
            NumberTextColumn("Flag", Flag),
            TextColumn("SysCode", SysCode),
            TextColumn("LevelPos", LevelPos),
            TextColumn("Parameter", Parameter),
            IntegerColumn("ReadAnnex", ReadAnnex)};
}
// Hands the full definition to CreateTable in one call and passes its result back unchanged.
int CDe_Result_RecordSet::Create_New() {
    // Each row gives a name, a kind and a size. Formula is the only Text column here with size 0;
    // the other Text columns have sizes from 10 (DENumber) to 120 (DEName, Parameter).
    return CreateTable({{"ID", ColumnKind::Identity, 0},        {"ByFloor", ColumnKind::Text, 56},
                        {"Handle", ColumnKind::Text, 17},       {"DENumber", ColumnKind::Text, 10},
                        {"DEName", ColumnKind::Text, 120},      {"DECode", ColumnKind::Text, 50},
                        {"Unit", ColumnKind::Text, 16},         {"Quantity", ColumnKind::RealText, 50},
                        {"Origin", ColumnKind::NumberText, 10}, {"Formula", ColumnKind::Text, 0},
                        {"AttrName", ColumnKind::Text, 50},     {"Position", ColumnKind::Text, 50},
                        {"FormBak", ColumnKind::Text, 50},      {"index", ColumnKind::Text, 32},
                        {"Flag", ColumnKind::NumberText, 2},    {"RoomName", ColumnKind::Text, 50},
                        {"RoomPos", ColumnKind::Text, 17},      {"SysCode", ColumnKind::Text, 50},
                        {"LevelPos", ColumnKind::Text, 50},     {"Parameter", ColumnKind::Text, 120},
                        {"ReadAnnex", ColumnKind::Integer, 0}});
}

// ---- Edition ----

CString CEdition_RecordSet::GetTableName() { return "Edition"; }
int CEdition_RecordSet::Create_New() { return 0; }
// The single column has the same name as the table, and there is no ID column beside it.
std::vector<ColumnBinding> CEdition_RecordSet::Columns() { return {IntegerColumn("Edition", Edition)}; }

// ---- Floor ----

CString CFloor_RecordSet::GetTableName() { return "Floor"; }
int CFloor_RecordSet::Create_New() { return 0; }
// Two text columns and no identity column, so a row carries no number of its own and is told apart
// by its floor texts alone.
std::vector<ColumnBinding> CFloor_RecordSet::Columns() {
    return {TextColumn("ByFloor", ByFloor), TextColumn("RealityFloor", RealityFloor)};
}

// ---- PipeLink ----

CString CPipeLink_RecordSet::GetTableName() { return "PipeLink"; }
// Binds six columns in the same order and with the same kinds as Create_New below; the two lists
// have to change together.
std::vector<ColumnBinding> CPipeLink_RecordSet::Columns() {
    return {IdentityColumn("ID", ID),   TextColumn("ByFloor", ByFloor), TextColumn("Handle", Handle),
            TextColumn("Links", Links), TextColumn("index", index),     TextColumn("SysCode", SysCode)};
}
int CPipeLink_RecordSet::Create_New() {
    // ByFloor and SysCode get size 255 here but 56 and 50 in De_Result, so a floor text of 60
    // characters is within this table's size and beyond the other's. Handle (17) and index (32)
    // are the same in both, and Links has size 0 as Formula has there.
    return CreateTable({{"ID", ColumnKind::Identity, 0},
                        {"ByFloor", ColumnKind::Text, 255},
                        {"Handle", ColumnKind::Text, 17},
                        {"Links", ColumnKind::Text, 0},
                        {"index", ColumnKind::Text, 32},
                        {"SysCode", ColumnKind::Text, 255}});
}

// ---- Result ----

CString CResult_RecordSet::GetTableName() { return "Result"; }
int CResult_RecordSet::Create_New() { return 0; }
// Has the 21 columns of De_Result in the same relative order, with five more set between them:
// QDCode, QDIndex, QDName, QDDanwei and QDMain.
std::vector<ColumnBinding> CResult_RecordSet::Columns() {
    // QDMain is bound as number text, like Origin and Flag, while the other four QD columns are
    // plain text.
    return {
        IdentityColumn("ID", ID),           TextColumn("ByFloor", ByFloor),       TextColumn("DECode", DECode),
        TextColumn("QDCode", QDCode),       TextColumn("index", index),           NumberTextColumn("Origin", Origin),
        TextColumn("Unit", Unit),           TextColumn("AttrName", AttrName),     TextColumn("Handle", Handle),
        TextColumn("Position", Position),   TextColumn("RoomName", RoomName),     TextColumn("RoomPos", RoomPos),
        TextColumn("FormBak", FormBak),     TextColumn("QDIndex", QDIndex),       TextColumn("QDName", QDName),
        TextColumn("QDDanwei", QDDanwei),   NumberTextColumn("QDMain", QDMain),   TextColumn("DENumber", DENumber),
        TextColumn("DEName", DEName),       TextColumn("Formula", Formula),       RealTextColumn("Quantity", Quantity),
        NumberTextColumn("Flag", Flag),     TextColumn("SysCode", SysCode),       TextColumn("LevelPos", LevelPos),
        TextColumn("Parameter", Parameter), IntegerColumn("ReadAnnex", ReadAnnex)};
}

// ---- S_Result ----

CString CS_Result_RecordSet::GetTableName() { return "S_Result"; }
int CS_Result_RecordSet::Create_New() { return 0; }
// Has the columns of De_Result without DECode, DENumber and DEName, which leaves 18 in the same
// relative order and with the same kinds.
std::vector<ColumnBinding> CS_Result_RecordSet::Columns() {
    return {IdentityColumn("ID", ID),
            TextColumn("ByFloor", ByFloor),
            TextColumn("index", index),
            NumberTextColumn("Origin", Origin),
            TextColumn("Unit", Unit),
            TextColumn("AttrName", AttrName),
            TextColumn("Handle", Handle),
            TextColumn("Position", Position),
            TextColumn("RoomName", RoomName),
            TextColumn("RoomPos", RoomPos),
            TextColumn("FormBak", FormBak),
            TextColumn("Formula", Formula),
            RealTextColumn("Quantity", Quantity),
            NumberTextColumn("Flag", Flag),
            TextColumn("SysCode", SysCode),
            TextColumn("LevelPos", LevelPos),
            TextColumn("Parameter", Parameter),
            IntegerColumn("ReadAnnex", ReadAnnex)};
}
