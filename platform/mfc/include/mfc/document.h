#pragma once
// The command-target and document bases. Only the modified flag of a document is
// kept: documents here are data holders, with no views, frames or file dialogs.

#include "mfc/object.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
};

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    virtual void SetModifiedFlag(BOOL modified = TRUE) { modified_ = modified; }
    virtual BOOL IsModified() { return modified_; }
    // Frees the document's data; documents override it.
    virtual void DeleteContents() {}

private:
    BOOL modified_ = FALSE;
};
