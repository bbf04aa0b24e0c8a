#pragma once
// Record sets over the tables of a project's result database "Result.MDB" (in the
// project folder, copied from the system folder's template when missing). Each
// record set has its own connection. Every operation catches the database's
// errors and answers 0; only GetCount shows the error's description.
//
// A table class names its table and binds its columns to its members; the base
// opens the SELECT (with the optional filter and sort, each part of the one
// statement it runs: a second statement is refused), moves, and reads or writes
// the members of the current row. Values always reach the database bound, never
// as SQL text.
//
// In a project opened to be read only (CIProject::OpenToRead) the database is only
// read: a missing database or table is not made, and every change is refused.

#include <vector>

#include "PvTableLink_export.h"
#include "PvTableLink/ColumnBinding.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"
#include "win32/types.h"

namespace pv::tablelink {
class Connection;
}  // namespace pv::tablelink

class PVTABLELINK_EXPORT CPvRecordSet {
public:
    CPvRecordSet();
    virtual ~CPvRecordSet();
    // Each record set owns its connection: copies would share it and close it twice.
    CPvRecordSet(const CPvRecordSet&) = delete;
    CPvRecordSet& operator=(const CPvRecordSet&) = delete;

    virtual CString GetTableName() = 0;

    int Open();
    int Close();
    int IsBOF() const;
    int IsEOF() const;
    // Runs one statement on the connection that Open opened; 0 before any Open.
    int ExecuteSQL(const char* sql);
    // Rows of the whole table, whatever the filter.
    LONG GetCount();
    int MoveNext();
    int MovePrev();
    int MoveFirst();
    int MoveLast();
    int AddNew();
    // Writes the members into the current (or new) row. A value the table refuses
    // gives 0 and drops the change, so the record set can move on.
    int Update();
    int Delete();
    int Requery(LONG options);

    // The statement Open runs: "SELECT * FROM <table>", then " WHERE " and the
    // filter, then " ORDER BY " and the sort, each when not empty.
    CString GetSelectText();
    // The columns' names and the members' values as they are written (for lists).
    void GetMemberTexts(CStringArray& names, CStringArray& values);
    // Whether the column's field held NULL in the row the last move read: its member
    // then still holds the value it had before, often the previous row's.
    bool IsFieldNull(const CString& column) const;

    // The condition after " WHERE " and the column list after " ORDER BY "; empty: none.
    CString m_strFilter;
    CString m_strSort;

protected:
    // Columns of the current row, for the table classes. A failure of the database
    // raises its error, which the calling operation turns into 0.
    void ReadColumns(const std::vector<pv::tablelink::ColumnBinding>& columns);
    void WriteColumns(const std::vector<pv::tablelink::ColumnBinding>& columns);
    // Creates the table with its columns in order (a column of kind Identity is the
    // row id numbered by the database); nonzero on success.
    int CreateTable(const std::vector<pv::tablelink::ColumnDefinition>& columns);

private:
    virtual void Read_Record() = 0;
    virtual void Save_Record() = 0;
    virtual int Create_New() = 0;
    virtual std::vector<pv::tablelink::ColumnBinding> Columns() = 0;

    bool TableExists();

    pv::tablelink::Connection* m_pConnection;
};
