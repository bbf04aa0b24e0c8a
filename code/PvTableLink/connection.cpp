/*
 * Manages the ADO objects behind a record set. Open must succeed before OpenSelect, which runs its
 * query over that connection; COM errors raised in either become a result of 0.
 */
#include "connection.h"

namespace pv::tablelink {

Connection::~Connection() {
    Close();
    rows_.Release();
}

int Connection::Open(const CString& connectionText) {
    // A second Open without Close skips this, so the single CoUninitialize in Close is enough.
    if (!comInitialised_) {
        CoInitialize(nullptr);
        comInitialised_ = true;
    }
    connection_.Release();
    try {
        if (FAILED(connection_.CreateInstance())) return 0;
        connection_->Open(connectionText.GetString(), "", "", 0);
        return 1;
    } catch (const _com_error&) {
        return 0;
    }
}

int Connection::OpenSelect(const CString& sql) {
    rows_.Release();
    nullFields_.clear();
    try {
        if (FAILED(rows_.CreateInstance())) return 0;
        rows_->Open(sql.GetString(), connection_, ADODB::adOpenDynamic, ADODB::adLockOptimistic, ADODB::adCmdText);
        selectOpen_ = true;
        return 1;
    } catch (const _com_error&) {
        return 0;
    }
}

void Connection::Close() {
    if (connection_) {
        try {
            // After a failed Open the object exists but is closed, and ADO raises an error when a
            // closed connection is closed again.
            if (connection_->GetState() != ADODB::adStateClosed) connection_->Close();
        } catch (const _com_error&) {
            // Closing cannot fail in a way the caller could mend; the object goes anyway.
        }
        connection_.Release();
    }
    selectOpen_ = false;
    if (comInitialised_) {
        CoUninitialize();
        comInitialised_ = false;
    }
}

}  // namespace pv::tablelink
