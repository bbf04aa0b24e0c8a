/*
 * Makes a static control act as a link that opens its address when clicked, and lets dialog
 * scripts click and describe it.
 */
#include "mfc/hyperlink.h"

#include "mfc/dialog_driver.h"
#include "win32/open_document.h"

IMPLEMENT_DYNAMIC(CHyperLink, CStatic)

BEGIN_MESSAGE_MAP(CHyperLink, CStatic)
ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
END_MESSAGE_MAP()

void CHyperLink::SetURL(const CString& address) {
    address_ = address;
    // A static control reports clicks only with SS_NOTIFY.
    if (m_hWnd) ModifyStyle(0, SS_NOTIFY);
}

bool CHyperLink::Follow() { return pv::shell::OpenDocument(std::string(address_)); }

void CHyperLink::OnClicked() { Follow(); }

namespace {

// What a user does to a link: clicks it; a dump shows where it leads.
class LinkAdapter : public pv::ui::ControlAdapter {
public:
    std::string Kind(const CWnd&) const override { return "link"; }
    void Click(CWnd& control, const std::optional<std::string>& item) override {
        if (item) ControlAdapter::Click(control, item);
        // Sent to the parent like a real click, so it comes back by reflection to OnClicked.
        control.SendCommandToParent(STN_CLICKED);
    }
    std::string Describe(const CWnd& control) const override {
        // The cast relies on the adapter being registered for CHyperLink below.
        return " url=" + std::string(static_cast<const CHyperLink&>(control).GetURL());
    }
};

const pv::ui::ControlAdapterRegistration linkAdapter(RUNTIME_CLASS(CHyperLink), std::make_shared<LinkAdapter>());

}  // namespace
