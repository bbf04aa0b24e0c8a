#include "PartSketch/DrawWnd.h"
#include "win32/paths.h"

IMPLEMENT_DYNAMIC(CDrawWnd, CWnd)

void CDrawWnd::ClearDoc() {
    picture_.reset();
    fit_ = {};
    Invalidate();
}

bool CDrawWnd::OpenGjd(const std::string& path) {
    // Paths come the Windows way ("<sys>\sect\H.GJD").
    pv::sketch::ReadResult result = pv::sketch::ReadGjdFile(pv::path::ToNative(path));
    picture_ = std::move(result.picture);
    error_ = std::move(result.error);
    fit_ = {};
    Invalidate();
    return picture_.has_value();
}

void CDrawWnd::ZoomAll() {
    if (!picture_) return;
    CRect client;
    GetClientRect(&client);
    fit_ = pv::sketch::FitToView(picture_->GetBounds(), client.Width(), client.Height());
    Invalidate();
}

BOOL CGjdViewer::Create(const CRect& rect, CWnd* parent, UINT id, bool visible) {
    if (!window_.Create("DrawWndCtrl", "", WS_CHILD | (visible ? WS_VISIBLE : 0u), rect, parent, id)) return FALSE;
    window_.SetDrawMode(2);
    return TRUE;
}

void CGjdViewer::Open() {
    window_.ShowWindow(SW_SHOW);
    if (!window_.OpenGjd(path_.str())) window_.ClearDoc();
}
