/*
 * Ties a drawing window to a page control whose value names the picture file. LoadValue keeps a
 * copy of the page's list in m_stored, Show hands variables to the picture, and SaveValue reads
 * them back once the window has been made. Loading alone does not redraw; Show runs from
 * CreateCtrl, EnableCtrl and Refresh.
 */
#include "custom_pic.h"

#include "CalcRuleReader/NameValueList.h"
#include "section_picker.h"

namespace {
constexpr int kShowOnly = 2;
}  // namespace

CCustomPic::CCustomPic() : m_picture(std::make_unique<CDrawWnd>()) {}

CCustomPic::~CCustomPic() {
    // The window goes first, while the CDrawWnd object behind it still exists.
    if (m_picture->IsWindow()) m_picture->DestroyWindow();
}

void CCustomPic::Show(const CStringArray* variables) {
    if (m_paraValue.IsEmpty()) return;
    m_picture->OpenGjd((m_dataFolder + "GJD\\" + m_paraValue).str());
    m_picture->SetVarList(variables);
}

void CCustomPic::CreateCtrl(CWnd* page) {
    if (!page) return;
    m_picture->SetDrawMode(kShowOnly);
    if (!m_picture->Create("DrawWndCtrl", "", WS_CHILD | WS_VISIBLE, FillingRect(page), page, static_cast<UINT>(m_id)))
        return;
    m_shown = true;
    Show(m_stored.IsEmpty() ? nullptr : &m_stored);
    // Brings the new window in line with the loaded state: a disabled control has its picture
    // cleared again.
    EnableCtrl(m_enabled);
}

void CCustomPic::SaveValue(CStringArray& values) {
    // A picture never shown has no list of its own: it keeps the one it was given.
    if (m_shown) m_picture->GetVarList(&m_stored);
    values.Append(m_stored);
    values.Add(m_paraName);
    values.Add(m_paraValue);
    SaveEnable(values);
}

void CCustomPic::LoadValue(const CStringArray& values) {
    LoadEnable(values);
    m_stored.Copy(values);
    LoadParameter(values);
}

void CCustomPic::LoadFrom(pv::rules::PairIndex& values) { LoadValue(values.Pairs()); }

void CCustomPic::SaveInto(pv::rules::PairIndex& values) {
    SaveValue(values.Pairs());
    // SaveValue appended to the list directly, not through Write, so the index is told afterwards.
    values.Track();
}

void CCustomPic::EnableCtrl(bool enable) {
    m_enabled = enable;
    if (enable)
        Show(&m_stored);
    else
        m_picture->ClearDoc();
}

void CCustomPic::Refresh() { Show(nullptr); }

bool CCustomPic::EditText(const CString& name, CString& text) { return userpart::PickSection(m_centre, name, text); }
