/*
 * Renders the viewer's current page as text and reports it to the dialog driver. PageText builds a
 * caption line and one line per row of the current span. The adapter puts a summary of title, page
 * and record count before it and indents each line.
 */
#include "GridReport/viewer_ctrl.h"

#include "mfc/dialog_driver.h"

namespace gridreport {

IMPLEMENT_DYNAMIC(CDisplayViewerCtrl, CWnd)

std::string PageText(const DisplayViewer& viewer) {
    const Report* report = viewer.GetReport();
    // Without generated pages there is no valid span to read, so the text is empty.
    if (report == nullptr || viewer.PageCount() == 0) return {};
    const ReportSheet& sheet = report->Sheet();
    std::string text;
    auto line = [&](auto cellOf) {
        for (std::size_t col = 0; col < sheet.layout.fields.size(); ++col) text += (col ? " | " : "") + cellOf(col);
        text += '\n';
    };
    line([&](std::size_t col) { return sheet.layout.fields[col].caption; });
    // The span holds a start and a count, so {20, 5} prints rows 20 to 24.
    const PageSpan span = viewer.CurrentSpan();
    for (std::size_t row = span.firstRow; row < span.firstRow + span.rowCount; ++row)
        line([&](std::size_t col) { return sheet.CellText(row, col); });
    return text;
}

namespace {

class ViewerAdapter : public pv::ui::ControlAdapter {
public:
    std::string Kind(const CWnd&) const override { return "viewer"; }
    std::string Describe(const CWnd& control) const override {
        const DisplayViewer& viewer = static_cast<const CDisplayViewerCtrl&>(control).Viewer();
        const Report* report = viewer.GetReport();
        if (report == nullptr || !viewer.IsRunning()) return " report=none";
        // Pages are counted from zero inside the viewer and shown from one, while records covers
        // the whole report.
        std::string text =
            " report=\"" + report->Template().title + "\" page=" + std::to_string(viewer.CurrentPage() + 1) + "/" +
            std::to_string(viewer.PageCount()) + " records=" + std::to_string(report->Sheet().rows.size()) + "\n";
        const std::string page = PageText(viewer);
        for (std::size_t start = 0; start < page.size();) {
            // PageText ends each line with a newline, so this search finds one for as long as
            // start is inside the text.
            const std::size_t end = page.find('\n', start);
            text += "    " + page.substr(start, end - start) + "\n";
            start = end + 1;
        }
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
};

const pv::ui::ControlAdapterRegistration viewerAdapter(RUNTIME_CLASS(CDisplayViewerCtrl),
                                                       std::make_shared<ViewerAdapter>());

}  // namespace
}  // namespace gridreport
