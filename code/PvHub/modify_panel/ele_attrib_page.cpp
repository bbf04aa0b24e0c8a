/*
 * Shows the attribute list kept for a member's component path and opens the definition behind it.
 * The path must be set on the page before its window is created, because the first load reads it
 * while the dialog initialises. When the definition call returns, the same load runs again, so the
 * list shows what is stored by then.
 */
#include "ele_attrib_page.h"

#include "PvAttribParams/PvParaList.h"
#include "PvAttribPlus/AttParaAdjust.h"
#include "PvAttribStore/InterItem.h"
#include "placement/component_definition.h"

namespace {

using pv::mfc::ControlKind;

constexpr UINT kListPlace = 200;
constexpr UINT kEnterDefinition = 1032;
constexpr UINT kListId = 1033;
constexpr std::size_t kGroup = 4;

const pv::mfc::DialogTemplate kTemplate{
    CDlgEleAttrib::IDD,
    "属性",
    0,
    0,
    238,
    135,
    {
        {kListPlace, ControlKind::Static, "", 7, 7, 224, 96},
        {kEnterDefinition, ControlKind::PushButton, "进入属性...", 149, 114, 61, 14},
    }};
const pv::mfc::DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

namespace pvhub {

std::vector<std::string> PanelAttributeList(const CString& path) {
    CStringArray stored;
    if (!path.IsEmpty()) CInterItem::GetAttList(path, stored);
    std::vector<std::string> list;
    for (int i = 0; i < stored.GetSize(); ++i) list.push_back(stored[i].GetString());
    // A trailing part of fewer than four strings is left alone: with 10 strings the groups start
    // at 0 and 4, as 8 + 4 exceeds 10.
    for (std::size_t first = 0; first + kGroup <= list.size(); first += kGroup) {
        std::string& value = list[first + 2];
        if (const std::size_t dollar = value.find('$'); dollar != std::string::npos && dollar > 0) value.resize(dollar);
    }
    // The keys still name the attributes here, so that values other values decide
    // get their choices; only then are they marked as never read back.
    CIAttParaAdjust::AdjustAttVec(path, list);
    for (std::size_t first = 0; first + kGroup <= list.size(); first += kGroup) list[first + 3] = "UNCHANGE";
    return list;
}

CString DefinitionPathOf(const CString& attName) {
    // A\B\C gives B\C, while \B gives the empty string.
    const int slash = attName.Find('\\');
    return slash > 0 ? attName.Mid(slash + 1) : CString();
}

}  // namespace pvhub

BEGIN_MESSAGE_MAP(CDlgEleAttrib, CMemberPanelPage)
ON_BN_CLICKED(kEnterDefinition, OnEnterDefinition)
END_MESSAGE_MAP()

CDlgEleAttrib::CDlgEleAttrib(CWnd* parent)
    : CMemberPanelPage(kTemplate, parent), list_(std::make_unique<PvParaList>()) {}

// Defined here, where PvParaList is complete: the header just declares it, and unique_ptr needs
// the full type to delete it.
CDlgEleAttrib::~CDlgEleAttrib() = default;

BOOL CDlgEleAttrib::OnInitDialog() {
    CDialog::OnInitDialog();
    CRect place;
    GetDlgItem(kListPlace)->GetWindowRect(&place);
    // The static's rectangle comes in screen coordinates, but the list is placed as a child of the
    // page.
    ScreenToClient(&place);
    list_->Create(place, this, kListId);
    LoadList();
    return TRUE;
}

void CDlgEleAttrib::LoadList() {
    list_->SetContent(pvhub::PanelAttributeList(path_));
    list_->SetBModified(FALSE);
    list_->ShowWindow(SW_SHOW);
}

void CDlgEleAttrib::OnEnterDefinition() {
    pvhub::DefineComponentAttributes(pvhub::DefinitionPathOf(path_));
    LoadList();
}
