#pragma once
// The drawing window: holds a picture and fits it to its client area. Nothing is
// painted; the picture, its bounds and the fit are kept for whoever asks.

#include <memory>
#include <optional>
#include <string>

#include "CalcDirector/Direct.h"
#include "PartSketch/DrawView.h"
#include "PartSketch/GjdDocument.h"
#include "PartSketch/GjdPicture.h"
#include "mfc/arrays.h"
#include "mfc/wnd.h"

// The control part (CCtrlBase) carries the window's change events to its director.
class CDrawWnd : public CDrawView, public CCtrlBase {
    DECLARE_DYNAMIC(CDrawWnd)
public:
    CDrawWnd() : document_(*this) {}

    // 0 edits, 2 only shows.
    void SetDrawMode(int mode) { drawMode_ = mode; }
    int GetDrawMode() const { return drawMode_; }
    void ClearDoc();
    // Loads a .GJD picture; a missing or refused file leaves the window empty and false.
    bool OpenGjd(const std::string& path);
    // The document that serialises the picture from and to an archive.
    CGjdDocument* GetDocument() { return &document_; }
    // Shows what a reader gave: the picture, or nothing and the reason.
    void TakePicture(pv::sketch::ReadResult read);
    // The user edited the text of a variable of the picture: the edit-text function is
    // asked first (DrawView.h), then the text is kept for the variable and the director
    // hears of the change. False, nothing changed, when the picture has no such value.
    bool EditVarText(const CString& name, const CString& typed);
    void ZoomAll();
    void AutoSize(bool) { ZoomAll(); }
    // The texts of the picture's variables.
    void SetVarList(const CStringArray* texts);
    void GetVarList(CStringArray* texts) const;
    // Marks the variable text for display; false when the drawing has no such text.
    bool HighlightText(const CString& text);
    void SetClickClientCB(void** handler) { clickHandler_ = handler; }

    // Whether the user may edit the drawing.
    BYTE m_bCanEdit = 1;

    const std::optional<pv::sketch::Picture>& GetPicture() const { return picture_; }
    const pv::sketch::ViewFit& GetFit() const { return fit_; }
    // Why the last file was not shown; empty after a good one.
    const std::string& GetLastError() const { return error_; }

private:
    CGjdDocument document_;
    int drawMode_ = 0;
    std::optional<pv::sketch::Picture> picture_;
    pv::sketch::ViewFit fit_;
    std::string error_;
    CStringArray texts_;
    CString highlight_;
    void** clickHandler_ = nullptr;
};

class CGjdViewer;

// The director of a picture preview: a change made in its drawing window asks the
// viewer to save.
class CGjdViewDirect : public CDirect {
public:
    CGjdViewDirect() = default;
    CGjdViewDirect(const CGjdViewDirect&) = default;
    CGjdViewDirect& operator=(const CGjdViewDirect&) = default;
    ~CGjdViewDirect() override = default;

    void InitDrawWnd(CDrawWnd* window) { window_ = window; }
    void SetCtrlMng(CGjdViewer* viewer) { viewer_ = viewer; }
    BOOL CtrlChange(CCtrlBase* control) override;

private:
    CDrawWnd* window_ = nullptr;
    CGjdViewer* viewer_ = nullptr;
};

// The section picture preview: a drawing window in show mode for one picture file,
// with the texts of the picture's variables. The attribute name, section id and code
// and the save handler are kept for the caller only.
class CGjdViewer {
public:
    enum SectType { kShowPicture = 0 };

    CGjdViewer();
    virtual ~CGjdViewer();
    // Hooks for derived previews; the viewer itself does nothing with them.
    virtual void OnClickClient(WPARAM, WPARAM, WPARAM) {}
    virtual void OnSaveClient(WPARAM, WPARAM, WPARAM) {}
    CGjdViewer(const CGjdViewer&) = delete;
    CGjdViewer& operator=(const CGjdViewer&) = delete;

    // Creates the drawing window as a child, in show mode; 1.
    int Create(const CRect& rect, CWnd* parent, UINT id, bool delaySave = false);
    void SetSectFileName(const CString& path) { path_ = path; }
    CString GetSectFileName() const { return path_; }
    void SetAttName(const CString& name) { attName_ = name; }
    CString GetAttName() const { return attName_; }
    // 0 shows the picture; any other mode keeps the window hidden.
    void SetSectType(int type) { sectType_ = type; }
    void SetUserSectId(long id) { userSectId_ = id; }
    void SetSectCode(int code) { sectCode_ = code; }
    void SectSaveData(void** handler) { saveHandler_ = handler; }
    void SetIsDelaySave(bool delay) { delaySave_ = delay; }
    // The texts handed to the drawing whenever a picture is opened.
    void SetWndData(const CStringArray& texts);
    // The drawing window's texts (those of the last picture opened).
    void GetWndData(CStringArray& texts) const;

    // Shows the window and loads the picture file: 1, also for a missing or refused
    // file (the drawing is then empty); 0 before Create. Another mode hides the window.
    int Open();
    // Saves nothing; 0 while saving is delayed.
    int SaveData() { return delaySave_ ? 0 : 1; }
    void SetCanEdit(bool canEdit) { window_->m_bCanEdit = canEdit ? 1 : 0; }
    bool IsCanEdit() const { return window_->m_bCanEdit != 0; }
    void ZoomAll() { window_->ZoomAll(); }
    bool HighlightText(const CString& text) { return window_->HighlightText(text); }
    void SetClickClientCB(void** handler) { window_->SetClickClientCB(handler); }
    void UpdateWnd() { window_->Invalidate(TRUE); }
    void Move(const CRect& rect);
    int ShowWindow(bool show);
    // Makes the director the drawing window's; false for none.
    bool SetDirect(CGjdViewDirect* director);

    CDrawWnd& GetWindow() { return *window_; }

private:
    bool InitPic(const CString& path, CDrawWnd& window, const CStringArray* texts);

    std::unique_ptr<CDrawWnd> window_;
    CGjdViewDirect* director_ = nullptr;
    bool delaySave_ = false;
    int sectType_ = kShowPicture;
    CStringArray texts_;
    CString path_;
    CString attName_;
    long userSectId_ = 0;
    int sectCode_ = 0;
    void** saveHandler_ = nullptr;
};
