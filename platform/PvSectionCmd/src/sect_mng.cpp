/*
 * Drives one picture window from a stored type, path and name/value list, and merges the numbers
 * edited there back into that list. The setters only store, so they must run before Open, which
 * loads the picture and then fills in its numbers. GetWndData takes the window's numbers first and
 * then adds stored pairs.
 */
#include "PvSectionCmd/SectMng.h"

#include "mfc/app.h"

CSectMng::CSectMng() = default;

CSectMng::~CSectMng() {
    if (window_.IsWindow()) window_.DestroyWindow();
}

BOOL CSectMng::Create(const CRect& rect, CWnd* parent, UINT id, bool) {
    return window_.Create("SectPicture", "", WS_CHILD | WS_VISIBLE, rect, parent, id);
}

void CSectMng::SetWndData(const CStringArray& pairs) {
    pairs_.RemoveAll();
    pairs_.Append(pairs);
}

int CSectMng::Open() {
    if (!window_.IsWindow()) return 0;
    if (sectType_ != 0) {
        window_.ShowWindow(SW_HIDE);
        return 1;
    }
    window_.ShowWindow(SW_SHOW);
    if (window_.Load(path_.str())) {
        window_.Fill(pairs_);
    } else if (!window_.PictureMissing()) {
        // The dialog's values would have no place to be typed, without a word.
        AfxMessageBox(CString("图片不能显示: ") + window_.GetLastError().c_str(), MB_ICONWARNING);
    }
    return 1;
}

void CSectMng::GetWndData(CStringArray& pairs) const {
    if (!window_.HasPicture()) {
        pairs.RemoveAll();
        pairs.Append(pairs_);
        return;
    }
    window_.Collect(pairs);
    // With a1=3000 and b=5 handed in and a picture showing only a1, the result is a1 with its
    // edited number, then b=5.
    for (INT_PTR i = 0; i + 1 < pairs_.GetSize(); i += 2) {
        bool shown = false;
        for (const CSectValueWnd::ShownValue& value : window_.Values()) shown = shown || value.name == pairs_[i].str();
        if (shown) continue;
        pairs.Add(pairs_[i]);
        pairs.Add(pairs_[i + 1]);
    }
}
