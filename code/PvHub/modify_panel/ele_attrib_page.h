#pragma once
// The first page of the member modify panel: the attribute list of the member's
// component kind, shown and never written back, and the way into the attribute
// definition of that kind.

#include <memory>
#include <string>
#include <vector>

#include "panel_page.h"

class PvParaList;

namespace pvhub {

// The list the page shows for an attribute name path: per attribute the kind and
// caption as stored, the value cut before its first "$" (a leading "$" stays), turned
// into its drop-down form where other values decide its choices, and "UNCHANGE" as
// the key (nothing typed into the list is read back). Empty for a path without list.
std::vector<std::string> PanelAttributeList(const CString& path);

// The component path the attribute definition opens on: what follows the first
// backslash when one stands after the first character, else empty.
CString DefinitionPathOf(const CString& attName);

}  // namespace pvhub

class CDlgEleAttrib : public CMemberPanelPage {
public:
    enum { IDD = 225 };

    explicit CDlgEleAttrib(CWnd* parent = nullptr);
    ~CDlgEleAttrib() override;

    void SetAttPath(const CString& path) { path_ = path; }
    const CString& GetAttPath() const { return path_; }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnEnterDefinition();
    DECLARE_MESSAGE_MAP()

private:
    void LoadList();

    CString path_;
    std::unique_ptr<PvParaList> list_;
};
