/*
 * Keeps the page position over a report and moves it within the spans that Paginate returns.
 * SetReport resets everything, Start generates the rows and turns paging on, and until then
 * paging, Refresh and Print do nothing useful.
 */
#include "GridReport/viewer.h"

#include "GridReport/sheet_writers.h"

namespace gridreport {

void DisplayViewer::SetReport(Report* report) {
    report_ = report;
    running_ = false;
    pages_.clear();
    page_ = 0;
}

void DisplayViewer::Generate() {
    if (report_ == nullptr || !report_->IsLoaded()) {
        pages_.clear();
        return;
    }
    report_->Generate();
    pages_ = Paginate(report_->Template(), report_->Sheet().rows.size());
}

void DisplayViewer::Start() {
    Generate();
    page_ = 0;
    running_ = report_ != nullptr;
}

void DisplayViewer::NextPage() {
    if (running_ && page_ + 1 < pages_.size()) ++page_;
}

void DisplayViewer::PriorPage() {
    if (running_ && page_ > 0) --page_;
}

void DisplayViewer::Refresh() {
    if (!running_) return;
    Generate();
    // Fewer rows can leave the page past the end: on page index 4 with 3 pages left, the view
    // falls back to index 2.
    if (page_ >= pages_.size()) page_ = pages_.empty() ? 0 : pages_.size() - 1;
}

bool DisplayViewer::Print(const PrintJob& job, std::string& error) {
    if (!running_ || report_ == nullptr) {
        error = "no report is shown";
        return false;
    }
    if (!report_->Export(ExportKind::Pdf, job.pdfPath)) {
        error = report_->LastError();
        return false;
    }
    // The PDF is written first and remains the whole job when no printer is named.
    return job.printer.empty() || SendToPrinter(job.printer, job.pdfPath, error);
}

}  // namespace gridreport
