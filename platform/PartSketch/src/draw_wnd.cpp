/*
 * Holds the picture of a drawing window with its variable texts and fit, and wraps such a window
 * in a preview for one file. A picture comes in through TakePicture, whether read from a file or
 * from an archive, and replaces the old picture, error and fit together. The viewer's Open shows
 * the window and then loads the file, so Create must come first. An edit goes from the window to
 * its director, which calls the viewer's SaveData.
 */
#include "PartSketch/DrawWnd.h"

#include <algorithm>

#include "win32/paths.h"

IMPLEMENT_DYNAMIC(CDrawWnd, CDrawView)

void CDrawWnd::ClearDoc() {
    // The variable texts are not touched here; they are replaced through SetVarList.
    picture_.reset();
    error_.clear();
    fit_ = {};
    Invalidate();
}

bool CDrawWnd::OpenGjd(const std::string& path) {
    // Paths come the Windows way ("<sys>\sect\H.GJD").
    TakePicture(pv::sketch::ReadGjdFile(pv::path::ToNative(path)));
    return picture_.has_value();
}

void CDrawWnd::TakePicture(pv::sketch::ReadResult read) {
    picture_ = std::move(read.picture);
    error_ = std::move(read.error);
    // A view without DVS_FITONLOAD is not fitted below, and would otherwise show the new picture
    // with the old one's scale and offsets.
    fit_ = {};
    if (picture_ && (GetViewStyle() & DVS_FITONLOAD) != 0) ZoomAll();
    Invalidate();
}

bool CDrawWnd::EditVarText(const CString& name, const CString& typed) {
    if (!picture_) return false;
    const auto& values = picture_->values;
    if (std::none_of(values.begin(), values.end(),
                     [&](const pv::sketch::ValueLabel& value) { return name.view() == value.name; }))
        return false;
    const CString kept = AskEditText(name, typed);
    // texts_ alternates names and texts, so the search steps by two and a text equal to a name is
    // not taken for one. With "H", "10", "B", "20" and the name "B" it stops at 2 and replaces
    // entry 3; an unknown name ends at 4 and a new pair is added.
    INT_PTR at = 0;
    while (at + 1 < texts_.GetSize() && texts_[at] != name) at += 2;
    if (at + 1 < texts_.GetSize()) {
        texts_[at + 1] = kept;
    } else {
        texts_.Add(name);
        texts_.Add(kept);
    }
    Invalidate();
    // The director is told after the text is stored, so a handler that calls GetVarList already
    // gets the new one.
    if (GetDirect() != nullptr) GetDirect()->CtrlChange(this);
    return true;
}

void CDrawWnd::ZoomAll() {
    if (!picture_) return;
    CRect client;
    GetClientRect(&client);
    fit_ = pv::sketch::FitToView(picture_->GetBounds(), client.Width(), client.Height());
    Invalidate();
}

void CDrawWnd::SetVarList(const CStringArray* texts) {
    texts_.RemoveAll();
    if (texts) texts_.Append(*texts);
    Invalidate();
}

void CDrawWnd::GetVarList(CStringArray* texts) const {
    if (!texts) return;
    texts->RemoveAll();
    texts->Append(texts_);
}

bool CDrawWnd::HighlightText(const CString& text) {
    for (INT_PTR i = 0; i < texts_.GetSize(); ++i) {
        if (texts_[i] != text) continue;
        highlight_ = text;
        Invalidate();
        return true;
    }
    // A failed search leaves the earlier highlight in place.
    return false;
}

BOOL CGjdViewDirect::CtrlChange(CCtrlBase*) {
    if (viewer_) viewer_->SaveData();
    return TRUE;
}

CGjdViewer::CGjdViewer() : window_(std::make_unique<CDrawWnd>()) {}

CGjdViewer::~CGjdViewer() = default;

int CGjdViewer::Create(const CRect& rect, CWnd* parent, UINT id, bool delaySave) {
    delaySave_ = delaySave;
    // These styles have an empty low word, so the view gets no DVS_FITONLOAD and TakePicture does
    // not fit the picture; InitPic does so through AutoSize.
    window_->Create("DrawWndCtrl", "", WS_CHILD | WS_VISIBLE, rect, parent, id);
    window_->SetDrawMode(2);
    return 1;
}

void CGjdViewer::SetWndData(const CStringArray& texts) {
    texts_.RemoveAll();
    texts_.Append(texts);
}

void CGjdViewer::GetWndData(CStringArray& texts) const { window_->GetVarList(&texts); }

bool CGjdViewer::InitPic(const CString& path, CDrawWnd& window, const CStringArray* texts) {
    window.ClearDoc();
    // On failure the window's variable texts stay those of the picture before.
    if (!window.OpenGjd(path.str())) return false;
    if (texts) window.SetVarList(texts);
    window.AutoSize(true);
    return true;
}

int CGjdViewer::Open() {
    if (sectType_ != kShowPicture) {
        if (window_->IsWindow()) window_->ShowWindow(SW_HIDE);
        return 1;
    }
    if (!window_->IsWindow()) return 0;
    window_->ShowWindow(SW_SHOW);
    // With no texts set, null is passed and the window keeps the ones it has. The result is
    // dropped, as a file that cannot be shown still counts as opened.
    InitPic(path_, *window_, texts_.GetSize() > 0 ? &texts_ : nullptr);
    window_->Invalidate(TRUE);
    return 1;
}

void CGjdViewer::Move(const CRect& rect) {
    window_->MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
    // The fit depends on the client size, so it is worked out again once the window has its new
    // one.
    window_->AutoSize(true);
}

int CGjdViewer::ShowWindow(bool show) {
    if (!window_->IsWindow()) return 0;
    window_->ShowWindow(show ? SW_SHOW : SW_HIDE);
    if (show) window_->Invalidate(TRUE);
    return 1;
}

bool CGjdViewer::SetDirect(CGjdViewDirect* director) {
    if (!director) return false;
    // Viewer and director hold plain pointers to each other and neither owns the other, so both
    // must live as long as changes can arrive.
    director_ = director;
    director->InitDrawWnd(window_.get());
    window_->CCtrlBase::SetDirect(director);
    director->SetCtrlMng(this);
    return true;
}
