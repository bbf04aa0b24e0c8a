#pragma once
// The drawing window: holds a picture and fits it to its client area. Nothing is
// painted; the picture, its bounds and the fit are kept for whoever asks.

#include <optional>
#include <string>

#include "PartSketch/GjdPicture.h"
#include "mfc/wnd.h"

class CDrawWnd : public CWnd {
    DECLARE_DYNAMIC(CDrawWnd)
public:
    // 0 edits, 2 only shows.
    void SetDrawMode(int mode) { drawMode_ = mode; }
    int GetDrawMode() const { return drawMode_; }
    void ClearDoc();
    // Loads a .GJD picture; a missing or refused file leaves the window empty and false.
    bool OpenGjd(const std::string& path);
    void ZoomAll();

    const std::optional<pv::sketch::Picture>& GetPicture() const { return picture_; }
    const pv::sketch::ViewFit& GetFit() const { return fit_; }
    // Why the last file was not shown; empty after a good one.
    const std::string& GetLastError() const { return error_; }

private:
    int drawMode_ = 0;
    std::optional<pv::sketch::Picture> picture_;
    pv::sketch::ViewFit fit_;
    std::string error_;
};

// The section picture preview: a drawing window in show mode for one picture file.
class CGjdViewer {
public:
    CGjdViewer() = default;
    ~CGjdViewer() = default;
    CGjdViewer(const CGjdViewer&) = delete;
    CGjdViewer& operator=(const CGjdViewer&) = delete;

    BOOL Create(const CRect& rect, CWnd* parent, UINT id, bool visible = true);
    void SetSectType(int type) { sectType_ = type; }
    void SetSectFileName(const CString& path) { path_ = path; }
    void SetCanEdit(bool canEdit) { window_.SetDrawMode(canEdit ? 0 : 2); }
    // Shows the window and loads the picture file set before; a missing file shows nothing.
    void Open();
    void ZoomAll() { window_.ZoomAll(); }

    CDrawWnd& GetWindow() { return window_; }
    int GetSectType() const { return sectType_; }

private:
    CDrawWnd window_;
    CString path_;
    int sectType_ = 0;
};
