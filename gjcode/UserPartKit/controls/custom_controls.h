#pragma once
// The page controls backed by the class library's edit, button and static windows.

#include "custom_parts_base.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"

// An edit field: its text becomes the value when it loses the focus.
class CCustomEdit : public CEdit, public CCustomPartsBase {
public:
    void CreateCtrl(CWnd* page) override;
    void MoveCtrl(const CRect& rect) override;
    void SaveValue(CStringArray& values) override;
    void LoadValue(const CStringArray& values) override;

protected:
    CWnd* Window() override { return this; }
    void OnKillFocusReflect();
    DECLARE_MESSAGE_MAP()
};

// A push button that starts its action.
class CCustomButton : public CButton, public CCustomPartsBase {
public:
    void CreateCtrl(CWnd* page) override;
    void MoveCtrl(const CRect& rect) override;
    void SaveValue(CStringArray& values) override { SaveValueAndEnable(values); }
    void LoadValue(const CStringArray& values) override { LoadValueAndEnable(values); }
    CWnd* GetParentWnd() override { return IsWindow() ? GetParent() : nullptr; }

protected:
    CWnd* Window() override { return this; }
    void OnClickedReflect();
    DECLARE_MESSAGE_MAP()
};

// A check box whose value is "1" or "0" and that starts its action on each click.
class CCustomCheckBox : public CButton, public CCustomPartsBase {
public:
    void CreateCtrl(CWnd* page) override;
    void SaveValue(CStringArray& values) override { SaveValueAndEnable(values); }
    void LoadValue(const CStringArray& values) override { LoadValueAndEnable(values); }

protected:
    CWnd* Window() override { return this; }
    void OnClickedReflect();
    DECLARE_MESSAGE_MAP()
};

// A centred text without an id of its own.
class CCustomStatic : public CStatic, public CCustomPartsBase {
public:
    void CreateCtrl(CWnd* page) override;
    void SaveValue(CStringArray& values) override { SaveEnable(values); }
    void LoadValue(const CStringArray& values) override { LoadEnable(values); }

protected:
    CWnd* Window() override { return this; }
};

// A frame over the page; it keeps no values and only remembers its enabled state.
class CCustomGroupBox : public CButton, public CCustomPartsBase {
public:
    void CreateCtrl(CWnd* page) override;
    void SaveValue(CStringArray&) override {}
    void LoadValue(const CStringArray&) override {}
    void EnableCtrl(bool enable) override { m_enabled = enable; }

protected:
    CWnd* Window() override { return this; }
};
