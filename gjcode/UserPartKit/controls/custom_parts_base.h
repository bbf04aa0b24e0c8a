#pragma once
// What every kind of page control shares: the attributes of its page-file element,
// its enable pair ("<id>IsEnable"), the font its window gets, and the action a
// click starts.

#include "CalcRuleReader/NameValueList.h"
#include "mfc/gdi.h"
#include "parts_interfaces.h"

// The attributes a page file gives one control.
struct PartElement {
    int id = 0;
    int x = 0;
    int y = 0;
    CString text;
    CString action;
    CString paraName;
    CString paraValue;
    bool enabled = true;
};

class CCustomPartsBase : public ICustomParts {
public:
    CCustomPartsBase();

    void SetElement(const PartElement& element);
    void SetDataFolder(const CString& folder) { m_dataFolder = folder; }
    void SetCentre(IPartsCtrlCenter* centre) { m_centre = centre; }

    void MoveCtrl(const CRect&) override {}
    void SetActTool(IActTool* tool) override { m_actTool = tool; }
    void EnableCtrl(bool enable) override;
    int GetCtrlID() override { return m_id; }
    void SetValue(const CString& value) override { m_paraValue = value; }
    void Refresh() override {}
    CWnd* GetParentWnd() override { return nullptr; }

    // Loading from and saving into a page's values through their index, so a page of
    // many controls takes a step a pair. Every kind but the picture reads no name but
    // its enable pair's and its parameter's and writes pairs only, so it loads from a
    // list of those two pairs and saves into a list of its own, written over the values
    // as WritePair writes; the picture takes and extends the whole list (its override).
    virtual void LoadFrom(pv::rules::PairIndex& values);
    virtual void SaveInto(pv::rules::PairIndex& values);

    const CString& GetValue() const { return m_paraValue; }
    const CString& GetParaName() const { return m_paraName; }
    const CString& GetText() const { return m_text; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    bool IsEnabled() const { return m_enabled; }
    // Puts the keyboard focus into the control's window, when it has one.
    void TakeFocus();

protected:
    // The control's window; null for kinds without one of the class library's.
    virtual CWnd* Window() = 0;
    // The window's rectangle at the control's place, w by h.
    CRect PlacedRect(int width, int height) const;
    // The rectangle of the page's client area inset by X left, right and bottom, from Y.
    CRect FillingRect(CWnd* page) const;
    // Gives the window the control's font and enabled state after creation.
    void Finish();

    // "<id>IsEnable".
    CString EnableName() const;
    void SaveEnable(CStringArray& values) const;
    void LoadEnable(const CStringArray& values);
    // The value of the control's parameter, when the list names it.
    void LoadParameter(const CStringArray& values);
    // The buttons' pairs: the parameter (also when it has no name), then the enable pair.
    void SaveValueAndEnable(CStringArray& values) const;
    void LoadValueAndEnable(const CStringArray& values);
    // The action of the control's text, with the value first among its arguments.
    void RunAction();

    int m_id = 2000;
    int m_x = 0;
    int m_y = 0;
    CString m_text;
    CString m_action;
    CString m_paraName;
    CString m_paraValue;
    CString m_dataFolder;
    bool m_enabled = true;
    IActTool* m_actTool = nullptr;
    IPartsCtrlCenter* m_centre = nullptr;
    CFont m_font;
};
