#pragma once
// The display viewer as a control of a dialog: a dialog item of the viewer's class id
// is subclassed with it. A script's dump shows the report, the page and its rows.

#include "GridReport/viewer.h"
#include "mfc/wnd.h"

namespace gridreport {

class CDisplayViewerCtrl : public CWnd {
    DECLARE_DYNAMIC(CDisplayViewerCtrl)
public:
    DisplayViewer& Viewer() { return viewer_; }
    const DisplayViewer& Viewer() const { return viewer_; }

private:
    DisplayViewer viewer_;
};

// The shown page as text: one line a row, the cells separated by " | ".
std::string PageText(const DisplayViewer& viewer);

}  // namespace gridreport
