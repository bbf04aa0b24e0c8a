/*
 * Loads bitmaps from files and cuts them into equally wide images for image lists. A list entry
 * holds either a shared strip with the left edge of its image or just a resource id without
 * pixels. Adding takes the strip from a loaded bitmap, and GetImagePixel later reads colours
 * through that entry.
 */
#include "mfc/gdi.h"

#include "win32/paths.h"

BOOL CBitmap::LoadFromFile(LPCTSTR path) {
    // The old image goes first, so a failed load leaves the bitmap empty rather than showing the
    // previous picture.
    resourceId_ = 0;
    image_.reset();
    // Paths come the Windows way ("<module>\\GjData\\ToolBar\\tools.bmp").
    pv::bmp::ReadResult read = pv::bmp::ReadBmpFile(pv::path::ToNative(path ? path : ""));
    loadError_ = std::move(read.error);
    if (read.image) image_ = std::make_shared<const pv::bmp::Image>(std::move(*read.image));
    created_ = image_ != nullptr;
    return created_ ? TRUE : FALSE;
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int, int) {
    flags_ = flags;
    cx_ = cx;
    cy_ = cy;
    images_.clear();
    created_ = true;
    return TRUE;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF) {
    // Without the bitmap's width the strip counts as one image; callers add the rest.
    Create(cx, cx, 0, 1, grow);
    images_.push_back(Entry{bitmapId, nullptr, 0, CLR_NONE});
    return TRUE;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask, int imagesInBitmap) {
    if (!created_ || bitmap == nullptr || !bitmap->IsCreated()) return -1;
    const int first = GetImageCount();
    if (const std::shared_ptr<const pv::bmp::Image> strip = bitmap->GetImage()) {
        // The strip's width decides, not imagesInBitmap: 70 pixels at cx_ 16 give 4 images and the
        // last 6 columns are unused. The entries share the strip, so it stays alive when the
        // bitmap loads another file.
        const int count = cx_ > 0 ? strip->width / cx_ : 0;
        if (count == 0) return -1;
        for (int i = 0; i < count; ++i) images_.push_back({0, strip, i * cx_, mask});
        return first;
    }
    for (int i = 0; i < std::max(imagesInBitmap, 1); ++i)
        images_.push_back(Entry{bitmap->GetResourceId(), nullptr, 0, CLR_NONE});
    return first;
}

int CImageList::Add(CBitmap* bitmap, CBitmap*, int imagesInBitmap) { return Add(bitmap, CLR_NONE, imagesInBitmap); }

int CImageList::Add(HICON) {
    if (!created_) return -1;
    // An entry without pixels, which keeps the indexes of later images right.
    images_.push_back({});
    return GetImageCount() - 1;
}

BOOL CImageList::Remove(int index) {
    if (index == -1) {
        images_.clear();
        return TRUE;
    }
    if (index < 0 || index >= GetImageCount()) return FALSE;
    // Later images move down by one index.
    images_.erase(images_.begin() + index);
    return TRUE;
}

COLORREF CImageList::GetImagePixel(int index, int x, int y) const {
    if (index < 0 || index >= GetImageCount() || x < 0 || y < 0 || x >= cx_ || y >= cy_) return CLR_NONE;
    const Entry& entry = images_[static_cast<size_t>(index)];
    if (!entry.strip) return CLR_NONE;
    // For the third image at width 16, left is 32, so x = 5 reads column 37. CLR_NONE stands for
    // transparent as well as for no pixel.
    const COLORREF colour = entry.strip->At(entry.left + x, y);
    if ((flags_ & ILC_MASK) != 0 && colour == entry.mask) return CLR_NONE;
    return colour;
}
