/*
 * Makes the view's document and its grid area.
 */
#include "browser_view.h"

#include "grids/data_region.h"

namespace memberbrowser {

IMPLEMENT_DYNAMIC(CmemberbrowserDoc, CDocument)
IMPLEMENT_DYNAMIC(CmemberbrowserView, CView)

CmemberbrowserView::CmemberbrowserView() = default;
// Defined here, where CDataRegion is a complete type, as deleting region_ requires.
CmemberbrowserView::~CmemberbrowserView() = default;

bool CmemberbrowserView::CreateGridArea(CGjDirect* director) {
    auto region = std::make_unique<CDataRegion>();
    // Director and record types go in before the window is made; region_ changes only on success.
    region->SetDirector(director);
    region->SetRecordTypes(records_);
    if (!region->CreateRegion(this, CRect(0, 0, 1000, 700))) return false;
    region_ = std::move(region);
    return true;
}

void CmemberbrowserView::AttachNewDocument() {
    document_.reset();
    document_ = std::make_unique<CmemberbrowserDoc>();
}

}  // namespace memberbrowser
