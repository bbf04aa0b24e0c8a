#pragma once
// The report object: made by class id, loaded from a ".grf" template, given its
// parameters by name and its detail records through the record set, which a sink of
// the report's events fills when the report is generated (the record-fetch event).
// A generated report exports as a spreadsheet or a PDF of its pages.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GridReport/report_sheet.h"

namespace gridreport {

inline constexpr const char* kReportClassId = "{13C28AD0-F195-4319-B7D7-A1BDAA329FB7}";
inline constexpr const char* kDisplayViewerClassId = "{E497F563-E14C-48EC-87FA-E9C514D3BC0B}";

// The events a report raises; only the record fetch asks anything of its sink.
class IGridppReportEvents {
public:
    virtual ~IGridppReportEvents() = default;
    // Generating the report: append and post every detail record now.
    virtual void OnFetchRecord() = 0;
};

class Recordset;

class Field {
public:
    Field(Recordset& owner, std::size_t index) : owner_(owner), index_(index) {}
    void SetAsString(std::string_view text);
    void SetAsFloat(double value);

private:
    Recordset& owner_;
    std::size_t index_;
};

class Parameter {
public:
    void SetAsString(std::string value) { value_ = std::move(value); }
    const std::string& AsString() const { return value_; }

private:
    std::string value_;
};

// The detail grid's records: Append starts a record, the fields set its cells, Post
// adds it to the report. A record never posted is not part of the report.
class Recordset {
public:
    void Append();
    // Null for a name the template does not define.
    Field* FieldByName(std::string_view name);
    void Post();
    // The records posted while the report is generated; the sheet takes them after.

private:
    friend class Field;
    friend class Report;
    void Reset(const GrfTemplate& layout);

    const GrfTemplate* layout_ = nullptr;
    std::vector<Field> fields_;
    std::vector<ReportCell> pending_;
    std::vector<std::vector<ReportCell>> rows_;
};

enum class ExportKind { Xlsx = 1, Pdf = 2 };

class Report {
public:
    Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // False with the reason ("<path>: line N: ...") when the template cannot be used;
    // the report then keeps the template it had.
    bool LoadFromFile(const std::string& path);
    // The same for the text of a template the caller read whole from that path.
    bool LoadFromText(std::string_view text, const std::string& path);
    bool IsLoaded() const { return loaded_; }
    const GrfTemplate& Template() const { return sheet_.layout; }
    const std::string& LastError() const { return lastError_; }

    // Null for a name the template does not define.
    Parameter* ParameterByName(std::string_view name);
    Recordset& DetailRecordset() { return records_; }

    void Advise(IGridppReportEvents* sink) { sink_ = sink; }
    void Unadvise(IGridppReportEvents* sink) {
        if (sink_ == sink) sink_ = nullptr;
    }

    // Empties the records and raises the record fetch; the sheet then holds what the
    // sink posted (the records move to it).
    void Generate();
    const ReportSheet& Sheet() const { return sheet_; }

    // Writes the generated report to the path as that kind of file; false with the
    // reason in LastError.
    bool Export(ExportKind kind, const std::string& path);

private:
    // Makes the layout the report's template; true.
    bool Take(GrfTemplate layout);

    bool loaded_ = false;
    bool generated_ = false;
    std::string lastError_;
    std::vector<Parameter> parameters_;
    Recordset records_;
    ReportSheet sheet_;
    IGridppReportEvents* sink_ = nullptr;
};

// A report object for the report class id, null for any other.
std::unique_ptr<Report> CreateReportObject(std::string_view classId);

}  // namespace gridreport
