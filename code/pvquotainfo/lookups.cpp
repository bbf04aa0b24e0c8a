// Rate items by number, by search text, by bill item and by chapter.
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "ado/ado_command.h"
#include "ado/connection_string.h"
#include "mfc/app.h"
#include "win32/paths.h"
#include "pvquotainfo/DekDbInfo.h"
#include "rate_book.h"

using pv::quota::Book;

namespace {

constexpr const char* kByNumber = "SELECT * FROM [ysdek] WHERE [ysdek].[denumber] = ?";

void ListRows(const char* sql, const CString& value, CStringArray& out) {
    out.RemoveAll();
    Book().ForEachRow(sql, {value}, [&](CADORecordset& rows) {
        CString text;
        if (pv::quota::ListText(rows, text)) out.Add(text);
        return true;
    });
}

// The tables the lookups read, each with the columns they read of it.
struct BookTable {
    const char* name;
    std::vector<const char*> columns;
};
const BookTable kBookTables[] = {
    {"ysdek", {"denumber", "fxname", "danw", "unitcode", "frametype", "sura"}},
    {"index", {"sura", "suraname"}},
    {"ProItemDE", {"QDNum", "DEH"}},
};

// What the table lacks of the columns the lookups read ("表…缺少列…", compared without
// regard to ASCII case, as the record sets read them); empty when it has them all.
CString MissingColumns(const BookTable& table) {
    CADORecordset rows;
    const CString name(table.name);
    if (!rows.Open(CADOCommand(&Book().connection, "SELECT * FROM [" + name + "] WHERE 0")))
        return "表" + name + "无法读取";
    CString missing;
    for (const char* column : table.columns) {
        bool found = false;
        for (int at = 0; at < rows.GetFieldCount() && !found; ++at) {
            CADOFieldInfo info;
            found = rows.GetFieldInfo(at, &info) && info.m_strName.CompareNoCase(column) == 0;
        }
        if (!found) missing += (missing.IsEmpty() ? "" : "、") + CString(column);
    }
    return missing.IsEmpty() ? missing : "表" + name + "缺少列" + missing;
}

// What the open book lacks of the tables and columns every lookup reads ("缺少表…",
// "表…缺少列…"); empty when it has them all. A database without them would answer
// every lookup, or every lookup of a renamed column, with nothing.
CString MissingParts() {
    CString tables;
    CString columns;
    for (const BookTable& table : kBookTables) {
        if (!Book().connection.HasTable(table.name)) {
            tables += (tables.IsEmpty() ? "" : "、") + CString(table.name);
        } else if (const CString missing = MissingColumns(table); !missing.IsEmpty()) {
            columns += (columns.IsEmpty() ? "" : "；") + missing;
        }
    }
    if (tables.IsEmpty()) return columns;
    return "缺少表" + tables + (columns.IsEmpty() ? "" : "；" + columns);
}

}  // namespace

int IDekDbInfo::InitDekDb(const CString& path) {
    ReleaseAll();
    Book().path = path;
    // Quoted, so a folder holding ";" or blanks names the book and nothing else.
    const std::string connection =
        "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + pv::ado::QuoteConnectionValue(path.str());
    CString why;
    std::error_code status;
    if (const std::string native = pv::path::ToNative(path.str());
        std::filesystem::is_regular_file(native, status) && std::filesystem::file_size(native, status) == 0) {
        // Opened, a file of no bytes would pass for a book without a rate in it.
        why = "文件是空的，已损坏";
    } else if (!Book().connection.Open(connection.c_str(), "", "")) {
        why = Book().connection.GetLastErrorString();
    } else {
        why = MissingParts();
        if (why.IsEmpty()) return 1;
    }
    // The path stays: the chapter tree names the book that did not open.
    Book().connection.Close();
    CString message;
    message.Format("无法打开定额库“%s”：%s", path.GetString(), why.GetString());
    AfxMessageBox(message, MB_OK);
    return 0;
}

void IDekDbInfo::ReleaseAll() {
    Book().connection.Close();
    Book().path.Empty();
}

bool IDekDbInfo::GetDeInfo(const CString& number, DeInfoStruct& info) {
    bool complete = true;
    const bool ran = Book().ForEachRow(kByNumber, {number}, [&](CADORecordset& rows) {
        for (const char* field : {"denumber", "fxname", "danw", "unitcode"})
            if (rows.IsFieldNull(field)) return complete = false;
        CString unitCode;
        rows.GetFieldValue("denumber", info.index);
        rows.GetFieldValue("fxname", info.name);
        rows.GetFieldValue("danw", info.danwei);
        rows.GetFieldValue("frametype", info.formula);
        rows.GetFieldValue("unitcode", unitCode);
        info.danweiid = static_cast<std::int32_t>(std::atol(unitCode));
        return true;
    });
    return ran && complete;
}

void IDekDbInfo::GetCorrespondDeInfo(const CString& billNumber, CStringArray& out) {
    if (!Book().IsOpen()) return;
    out.RemoveAll();
    CStringArray numbers;
    Book().ForEachRow("SELECT * FROM [ProItemDE] WHERE [ProItemDE].[QDNum] = ?", {billNumber},
                      [&](CADORecordset& rows) {
                          CString number;
                          if (!rows.IsFieldNull("DEH") && rows.GetFieldValue("DEH", number)) numbers.Add(number);
                          return true;
                      });
    for (INT_PTR i = 0; i < numbers.GetSize(); ++i) {
        Book().ForEachRow(kByNumber, {numbers[i]}, [&](CADORecordset& rows) {
            CString name;
            if (!rows.IsFieldNull("fxname") && rows.GetFieldValue("fxname", name)) {
                out.Add(numbers[i]);
                out.Add(name);
            }
            return false;
        });
    }
}

void IDekDbInfo::GetDeInfoByIndex(const CString& text, CStringArray& out) {
    if (!Book().IsOpen()) return;
    ListRows("SELECT * FROM [ysdek] WHERE [ysdek].[denumber] LIKE ? ESCAPE '\\'", pv::quota::ContainsPattern(text),
             out);
}

void IDekDbInfo::GetDeInfoByName(const CString& text, CStringArray& out) {
    if (!Book().IsOpen()) return;
    ListRows("SELECT * FROM [ysdek] WHERE [ysdek].[fxname] LIKE ? ESCAPE '\\'", pv::quota::ContainsPattern(text), out);
}

void IDekDbInfo::GetDeInfoByNode(const CString& chapterNumber, CStringArray& out) {
    if (!Book().IsOpen()) return;
    out.RemoveAll();
    const pv::quota::Chapter* chapter = Book().ChapterOf(std::atoi(chapterNumber));
    if (chapter) ListRows("SELECT * FROM [ysdek] WHERE [ysdek].[sura] = ?", CString(chapter->code), out);
}
