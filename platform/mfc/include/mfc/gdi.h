#pragma once
// Drawing objects as the window layer needs them: nothing is drawn, so a bitmap, an
// icon or a font is the resource or the description it was made from.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "mfc/bitmap_file.h"
#include "mfc/object.h"
#include "mfc/winuser.h"

class CGdiObject : public CObject {
public:
    BOOL DeleteObject() {
        created_ = false;
        return TRUE;
    }
    BOOL IsCreated() const { return created_; }

protected:
    bool created_ = false;
};

class CBitmap : public CGdiObject {
public:
    BOOL LoadBitmap(UINT resourceId) {
        resourceId_ = resourceId;
        image_.reset();
        created_ = true;
        return TRUE;
    }
    UINT GetResourceId() const { return resourceId_; }
    operator HBITMAP() const { return reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(resourceId_)); }

    // A bitmap file of any size (bitmap_file.h); FALSE leaves the bitmap empty, with
    // the reason in GetLoadError.
    BOOL LoadFromFile(LPCTSTR path);
    // Sizes and pixels of a bitmap read from a file; 0 and CLR_NONE otherwise.
    int GetWidth() const { return image_ ? image_->width : 0; }
    int GetHeight() const { return image_ ? image_->height : 0; }
    COLORREF GetPixel(int x, int y) const { return image_ ? image_->At(x, y) : CLR_NONE; }
    const std::string& GetLoadError() const { return loadError_; }
    std::shared_ptr<const pv::bmp::Image> GetImage() const { return image_; }

private:
    UINT resourceId_ = 0;
    std::shared_ptr<const pv::bmp::Image> image_;
    std::string loadError_;
};

class CWnd;

// The paint of a window, begun when made and ended when gone. Nothing is drawn on it:
// windows that show something draw it their own way (a graphics-system view, say).
class CPaintDC : public CObject {
public:
    explicit CPaintDC(CWnd* window) : m_pWnd(window) {}
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    CWnd* m_pWnd;
};

#define DEFAULT_GUI_FONT 17
#define ANSI_VAR_FONT 12

class CFont : public CGdiObject {
public:
    BOOL CreatePointFont(int pointSize10, LPCTSTR faceName, void* = nullptr) {
        pointSize10_ = pointSize10;
        face_ = faceName ? faceName : "";
        created_ = true;
        return TRUE;
    }
    BOOL CreateStockObject(int index) {
        stock_ = index;
        created_ = true;
        return TRUE;
    }

private:
    int pointSize10_ = 0;
    int stock_ = -1;
    std::string face_;
};

// Image lists: the images are the bitmaps added, in order, each giving as many images
// as its width holds; trees and lists show image numbers into it.
#define ILC_MASK 0x0001u
#define ILC_COLOR 0x0000u
#define ILC_COLOR4 0x0004u
#define ILC_COLOR8 0x0008u
#define ILC_COLOR16 0x0010u
#define ILC_COLOR24 0x0018u
#define ILC_COLOR32 0x0020u

class CImageList : public CObject {
public:
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // Loads a strip of images cx wide from a bitmap resource.
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    // Adds the images of a bitmap: a resource gives as many as imagesInBitmap says
    // (default one), a bitmap read from a file as many as its width holds. Returns the
    // index of the first, or -1 before Create or for a bitmap that holds nothing.
    int Add(CBitmap* bitmap, COLORREF mask, int imagesInBitmap = 1);
    int Add(CBitmap* bitmap, CBitmap* mask, int imagesInBitmap = 1);
    int Add(HICON icon);
    int GetImageCount() const { return static_cast<int>(images_.size()); }
    BOOL Remove(int index);
    BOOL IsCreated() const { return created_; }
    // The bitmap resource an image came from (0 for icons and files).
    // A pixel of an image cut from a bitmap file: CLR_NONE where the list has a mask
    // and the pixel has the mask colour, or outside the image or the bitmap.
    COLORREF GetImagePixel(int index, int x, int y) const;

private:
    struct Entry {
        UINT resource = 0;
        std::shared_ptr<const pv::bmp::Image> strip;  // the file bitmap it was cut from
        int left = 0;
        COLORREF mask = CLR_NONE;
    };

    bool created_ = false;
    UINT flags_ = 0;
    int cx_ = 0;
    int cy_ = 0;
    std::vector<Entry> images_;
};

#define TVSIL_NORMAL 0
#define TVSIL_STATE 2
#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1
#define LVSIL_STATE 2
