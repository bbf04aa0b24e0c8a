#pragma once
// A static text shown as a link: clicking it opens its address through the document
// sink (win32/open_document.h), the browser of a desktop. Bound to a dialog's static
// with DDX_Control or SubclassDlgItem; giving the bound link its address makes the
// static report its clicks.

#include <string>

#include "mfc/controls.h"

class CHyperLink : public CStatic {
    DECLARE_DYNAMIC(CHyperLink)
public:
    void SetURL(const CString& address);
    CString GetURL() const { return address_; }
    // Opens the address; false when there is none or it could not be opened.
    bool Follow();

protected:
    void OnClicked();
    DECLARE_MESSAGE_MAP()

private:
    CString address_;
};
