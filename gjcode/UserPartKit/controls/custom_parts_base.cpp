/*
 * Holds the state shared by the page controls and moves it between the element, the control's
 * window and the page's value pairs. SetElement fills the fields, a derived CreateCtrl makes the
 * window from them, and Finish then applies font and enabled state. The fields are the lasting
 * state: a control can be loaded, saved and enabled without a window. RunAction joins the stored
 * value to the parsed action text and passes both to the action tool.
 */
#include "custom_parts_base.h"

#include "CalcRuleReader/NameValueList.h"

CCustomPartsBase::CCustomPartsBase() {
    // The fallback size is in tenths of a point, so 80 means 8 points.
    if (!m_font.CreateStockObject(DEFAULT_GUI_FONT)) m_font.CreatePointFont(80, "MS Sans Serif");
}

void CCustomPartsBase::SetElement(const PartElement& element) {
    m_id = element.id;
    m_x = element.x;
    m_y = element.y;
    m_text = element.text;
    m_action = element.action;
    m_paraName = element.paraName;
    m_paraValue = element.paraValue;
    m_enabled = element.enabled;
}

void CCustomPartsBase::EnableCtrl(bool enable) {
    // Stored even when there is no window yet; Finish applies it once the window exists.
    m_enabled = enable;
    if (CWnd* window = Window(); window && window->IsWindow()) window->EnableWindow(enable);
}

void CCustomPartsBase::TakeFocus() {
    if (CWnd* window = Window(); window && window->IsWindow()) window->SetFocus();
}

CRect CCustomPartsBase::PlacedRect(int width, int height) const { return CRect(m_x, m_y, m_x + width, m_y + height); }

CRect CCustomPartsBase::FillingRect(CWnd* page) const {
    CRect client;
    page->GetClientRect(&client);
    // X also serves as the bottom margin. In a 400 by 300 client area, X = 10 and Y = 20 give (10,
    // 20, 390, 290).
    return CRect(client.left + m_x, client.top + m_y, client.right - m_x, client.bottom - m_x);
}

void CCustomPartsBase::Finish() {
    CWnd* window = Window();
    if (!window || !window->IsWindow()) return;
    // The window uses the font without owning it, so m_font has to live as long as the window
    // does.
    window->SetFont(&m_font);
    window->EnableWindow(m_enabled);
}

CString CCustomPartsBase::EnableName() const {
    CString name;
    name.Format("%dIsEnable", m_id);
    return name;
}

void CCustomPartsBase::SaveEnable(CStringArray& values) const {
    pv::rules::WritePair(values, EnableName(), m_enabled ? "1" : "0");
}

void CCustomPartsBase::LoadEnable(const CStringArray& values) {
    CString value;
    // Without a pair the current state stays; with one, any value other than "1" disables.
    if (pv::rules::LookUpPair(values, EnableName(), value)) m_enabled = value == "1";
}

void CCustomPartsBase::LoadFrom(pv::rules::PairIndex& values) {
    CStringArray own;
    for (const CString& name : {EnableName(), m_paraName}) {
        // Names not found are left out of the list, so LoadValue sees them as absent, not as
        // empty.
        if (CString value; values.LookUp(name, value)) {
            own.Add(name);
            own.Add(value);
        }
    }
    LoadValue(own);
}

void CCustomPartsBase::SaveInto(pv::rules::PairIndex& values) {
    CStringArray own;
    SaveValue(own);
    // Names sit at even positions, each followed by its value.
    for (INT_PTR i = 0; i + 1 < own.GetSize(); i += 2) values.Write(own[i], own[i + 1]);
}

void CCustomPartsBase::LoadParameter(const CStringArray& values) {
    pv::rules::LookUpPair(values, m_paraName, m_paraValue);
}

void CCustomPartsBase::SaveValueAndEnable(CStringArray& values) const {
    pv::rules::WritePair(values, m_paraName, m_paraValue);
    SaveEnable(values);
}

void CCustomPartsBase::LoadValueAndEnable(const CStringArray& values) {
    LoadParameter(values);
    LoadEnable(values);
}

void CCustomPartsBase::RunAction() {
    if (!m_actTool) return;
    const pv::rules::CallText call = pv::rules::ParseCallText(m_action);
    CStringArray args;
    // For the value "0" and the action "SETISCAL(2001,2002)" the arguments are "0", "2001",
    // "2002". The list is local, so an action may change it, as CAct4SelDlg does when it removes
    // the first.
    args.Add(m_paraValue);
    args.Append(call.args);
    // A malformed action text has no name, which no action answers to.
    m_actTool->RunAct(call.valid ? call.name : CString(), args, m_centre, this);
}
