#pragma once
// The display viewer: shows a report page by page. Starting it generates the report
// (the report's sink fills it then), refreshing generates it again, and printing
// writes every page as a PDF, sent on to a printer only when one is named.

#include <string>
#include <vector>

#include "GridReport/report.h"

namespace gridreport {

struct PrintJob {
    std::string pdfPath;  // the pages are written here
    std::string printer;  // empty: the file is the print
};

class DisplayViewer {
public:
    void SetReport(Report* report);
    Report* GetReport() const { return report_; }

    void Start();
    void Stop() { running_ = false; }
    bool IsRunning() const { return running_; }
    void NextPage();
    void PriorPage();
    void Refresh();
    bool Print(const PrintJob& job, std::string& error);

    // Pages of the shown report; 0 while nothing is shown.
    std::size_t PageCount() const { return running_ ? pages_.size() : 0; }
    std::size_t CurrentPage() const { return page_; }  // from 0
    PageSpan CurrentSpan() const { return running_ && page_ < pages_.size() ? pages_[page_] : PageSpan{}; }

private:
    void Generate();

    Report* report_ = nullptr;
    bool running_ = false;
    std::vector<PageSpan> pages_;
    std::size_t page_ = 0;
};

}  // namespace gridreport
