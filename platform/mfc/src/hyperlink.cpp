#include "mfc/hyperlink.h"

#include "win32/open_document.h"

IMPLEMENT_DYNAMIC(CHyperLink, CStatic)

BEGIN_MESSAGE_MAP(CHyperLink, CStatic)
ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
END_MESSAGE_MAP()

void CHyperLink::SetURL(const CString& address) {
    address_ = address;
    if (m_hWnd) ModifyStyle(0, SS_NOTIFY);
}

bool CHyperLink::Follow() { return pv::shell::OpenDocument(std::string(address_)); }

void CHyperLink::OnClicked() { Follow(); }
