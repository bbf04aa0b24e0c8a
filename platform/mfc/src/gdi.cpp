#include "mfc/gdi.h"

BOOL CImageList::Create(int cx, int cy, UINT, int, int) {
    cx_ = cx;
    cy_ = cy;
    images_.clear();
    created_ = true;
    return TRUE;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF) {
    // Without the bitmap's width the strip counts as one image; callers add the rest.
    Create(cx, cx, 0, 1, grow);
    images_.push_back(bitmapId);
    return TRUE;
}

int CImageList::Add(CBitmap* bitmap, COLORREF, int imagesInBitmap) {
    if (!created_) return -1;
    const int first = GetImageCount();
    for (int i = 0; i < std::max(imagesInBitmap, 1); ++i) images_.push_back(bitmap ? bitmap->GetResourceId() : 0);
    return first;
}

int CImageList::Add(CBitmap* bitmap, CBitmap*, int imagesInBitmap) { return Add(bitmap, CLR_NONE, imagesInBitmap); }

int CImageList::Add(HICON) {
    if (!created_) return -1;
    images_.push_back(0);
    return GetImageCount() - 1;
}

BOOL CImageList::SetImageCount(int count) {
    if (!created_ || count < 0) return FALSE;
    images_.resize(static_cast<size_t>(count), 0);
    return TRUE;
}

BOOL CImageList::Remove(int index) {
    if (index == -1) {
        images_.clear();
        return TRUE;
    }
    if (index < 0 || index >= GetImageCount()) return FALSE;
    images_.erase(images_.begin() + index);
    return TRUE;
}

BOOL CImageList::DeleteImageList() {
    images_.clear();
    created_ = false;
    return TRUE;
}

UINT CImageList::GetImageSource(int index) const {
    return index >= 0 && index < GetImageCount() ? images_[static_cast<size_t>(index)] : 0;
}
