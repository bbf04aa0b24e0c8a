#include "browser_view.h"

namespace memberbrowser {

IMPLEMENT_DYNAMIC(CmemberbrowserDoc, CDocument)
IMPLEMENT_DYNAMIC(CmemberbrowserView, CView)

void CmemberbrowserView::AttachNewDocument() {
    document_.reset();
    document_ = std::make_unique<CmemberbrowserDoc>();
}

}  // namespace memberbrowser
