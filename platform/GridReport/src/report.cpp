/*
 * Takes a report from its template to an exported file. A load replaces the layout and rebuilds
 * the parameters and record fields to match it. Generate then empties the records, lets the sink
 * append and post, copies the parameter values and moves the rows into the sheet that the writers
 * read. Fields write to the record set's pending cells, which become a row at Post. Field and
 * parameter pointers should be fetched again after a load, and field pointers after Generate too.
 */
#include "GridReport/report.h"

#include <charconv>
#include <utility>

#include "GridReport/sheet_writers.h"

namespace gridreport {

void Field::SetAsString(std::string_view text) {
    if (owner_.pending_.size() <= index_) return;
    ReportCell& cell = owner_.pending_[index_];
    cell.text.assign(text);
    cell.hasNumber = false;
    cell.number = 0;
    // A number field keeps a text that reads whole as a number as that number.
    if (text.empty() || !owner_.layout_->fields[index_].number) return;
    // from_chars skips no leading blank and takes no '+', so " 12" and "12 t" both stay plain
    // text.
    double number = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
    cell.hasNumber = parsed.ec == std::errc() && parsed.ptr == text.data() + text.size();
    cell.number = cell.hasNumber ? number : 0;
}

void Field::SetAsFloat(double value) {
    if (owner_.pending_.size() <= index_) return;
    ReportCell& cell = owner_.pending_[index_];
    // Fixed notation, as a text column shows a number; 400 places hold any double.
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    cell.text.assign(buffer, written.ptr);
    cell.number = value;
    cell.hasNumber = true;
}

void Recordset::Reset(const GrfTemplate& layout) {
    // Only the address is kept. It stays good because the layout is a member of a report that
    // cannot be copied, and a load assigns into that same member.
    layout_ = &layout;
    fields_.clear();
    for (std::size_t i = 0; i < layout.fields.size(); ++i) fields_.emplace_back(*this, i);
    pending_.assign(layout.fields.size(), ReportCell{});
    rows_.clear();
}

// Cells set but not posted are dropped here.
void Recordset::Append() { pending_.assign(fields_.size(), ReportCell{}); }

Field* Recordset::FieldByName(std::string_view name) {
    const int index = layout_ ? layout_->FieldIndex(name) : -1;
    return index < 0 ? nullptr : &fields_[static_cast<std::size_t>(index)];
}

void Recordset::Post() {
    rows_.push_back(std::move(pending_));
    // The move took the cells, and a field setter ignores an index without one.
    pending_.assign(fields_.size(), ReportCell{});
}

Report::Report() { records_.Reset(sheet_.layout); }

bool Report::LoadFromFile(const std::string& path) {
    GrfTemplate layout;
    GrfError error;
    if (!ReadGrfTemplate(path, layout, error)) {
        lastError_ = error.line > 0 ? path + ": " + error.Text() : error.Text();
        return false;
    }
    return Take(std::move(layout));
}

bool Report::LoadFromText(std::string_view text, const std::string& path) {
    GrfTemplate layout;
    GrfError error;
    if (!ParseGrfTemplate(text, layout, error)) {
        lastError_ = path + ": " + error.Text();
        return false;
    }
    return Take(std::move(layout));
}

bool Report::Take(GrfTemplate layout) {
    // This also drops the old rows and parameter values, and must come first, as the next two
    // steps read the new layout.
    sheet_ = ReportSheet{std::move(layout), {}, {}};
    parameters_.assign(sheet_.layout.parameters.size(), Parameter{});
    records_.Reset(sheet_.layout);
    loaded_ = true;
    generated_ = false;
    lastError_.clear();
    return true;
}

Parameter* Report::ParameterByName(std::string_view name) {
    for (std::size_t i = 0; i < sheet_.layout.parameters.size(); ++i)
        if (sheet_.layout.parameters[i] == name) return &parameters_[i];
    return nullptr;
}

void Report::Generate() {
    records_.Reset(sheet_.layout);
    if (sink_) sink_->OnFetchRecord();
    sheet_.parameterValues.clear();
    for (const Parameter& parameter : parameters_) sheet_.parameterValues.push_back(parameter.AsString());
    sheet_.rows = std::move(records_.rows_);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    records_.rows_.clear();
    generated_ = true;
}

bool Report::Export(ExportKind kind, const std::string& path) {
    if (!loaded_) {
        lastError_ = "the report has no template";
        return false;
    }
    // An earlier Generate is reused, so parameters set after it do not show in the export until it
    // runs again.
    if (!generated_) Generate();
    const bool written =
        kind == ExportKind::Xlsx ? WriteXlsx(sheet_, path, lastError_) : WritePdf(sheet_, path, lastError_);
    if (written) lastError_.clear();
    return written;
}

std::unique_ptr<Report> CreateReportObject(std::string_view classId) {
    if (classId != kReportClassId) return nullptr;
    return std::make_unique<Report>();
}

}  // namespace gridreport
