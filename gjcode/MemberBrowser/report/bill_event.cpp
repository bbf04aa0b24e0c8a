/*
 * Connects one bill's rows to a report: on the report's fetch event the sink passes itself to
 * bills::FillBill, whose calls come back through the IBillReport methods and are written to the
 * report's parameters and detail records. The report must outlive the sink, because the destructor
 * still uses it to disconnect.
 */
#include "bill_event.h"

namespace memberbrowser::report {

CBillEvent::CBillEvent(gridreport::Report& report, bills::BillKind kind, const CString& title, const BillRows& rows,
                       bool merging)
    : report_(report), kind_(kind), title_(title), rows_(rows), merging_(merging) {
    report_.Advise(this);
}

CBillEvent::~CBillEvent() { report_.Unadvise(this); }

// The merging flag is read at each fetch, so a change through SetMerging shows only when the
// report is generated again.
void CBillEvent::OnFetchRecord() {
    bills::FillBill(*this, kind_, title_, rows_.quantities, rows_.materials, rows_.steel, rows_.bolts, merging_);
}

// A name the template lacks is left out, as the template decides what the bill shows.
void CBillEvent::SetParameter(const CString& name, const CString& value) {
    if (gridreport::Parameter* parameter = report_.ParameterByName(name.GetString()))
        parameter->SetAsString(value.GetString());
}

void CBillEvent::AppendRecord() { report_.DetailRecordset().Append(); }

// Like a parameter, a field the template lacks is skipped without a message.
void CBillEvent::SetText(const CString& field, const CString& value) {
    if (gridreport::Field* cell = report_.DetailRecordset().FieldByName(field.GetString()))
        cell->SetAsString(value.GetString());
}

void CBillEvent::SetNumber(const CString& field, double value) {
    if (gridreport::Field* cell = report_.DetailRecordset().FieldByName(field.GetString())) cell->SetAsFloat(value);
}

void CBillEvent::PostRecord() { report_.DetailRecordset().Post(); }

}  // namespace memberbrowser::report
