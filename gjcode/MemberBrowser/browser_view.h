#pragma once
// The frame's only view and its document. The document holds nothing but its modified
// state; it is made for the view and attached directly, without a template.

#include <memory>

#include "clipboard_lists.h"
#include "mfc/control_bar.h"
#include "mfc/document.h"

namespace memberbrowser {

class CDataRecordMng;
class CDataRegion;
class CGjDirect;

class CmemberbrowserDoc : public CDocument {
    DECLARE_DYNAMIC(CmemberbrowserDoc)
public:
    void SetModifiedFlag(BOOL modified = TRUE) override { modified_ = modified; }
    BOOL IsModified() override { return modified_; }

private:
    int modified_ = 0;
};

class CmemberbrowserView : public CView {
    DECLARE_DYNAMIC(CmemberbrowserView)
public:
    // Makes a new document for the view (the previous one is deleted first).
    void AttachNewDocument();
    CmemberbrowserDoc* GetDocument() const { return document_.get(); }
    void SetRecordTypes(CDataRecordMng* records) { records_ = records; }
    ClipboardLists& Clipboard() { return clipboard_; }
    // The steel and bolt grids over the view, reporting to the director; made once the
    // record types are known. False when its window cannot be made.
    bool CreateGridArea(CGjDirect* director);
    CDataRegion* GridArea() const { return region_.get(); }
    CmemberbrowserView();
    ~CmemberbrowserView() override;

private:
    std::unique_ptr<CmemberbrowserDoc> document_;
    CDataRecordMng* records_ = nullptr;
    ClipboardLists clipboard_;
    std::unique_ptr<CDataRegion> region_;
};

}  // namespace memberbrowser
