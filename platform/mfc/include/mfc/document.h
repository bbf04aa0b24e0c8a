#pragma once
// The command-target and document bases. Only the modified flag of a document is
// kept: documents here are data holders, with no views, frames or file dialogs.

#include "mfc/message_map.h"
#include "mfc/object.h"

// The root of every class with a message map.
class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

protected:
    // The class's own map; the root map is empty.
    static const pv::mfc::MessageMap* GetThisMessageMap();
    virtual const pv::mfc::MessageMap* GetMessageMap() const;

    friend class CWnd;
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
