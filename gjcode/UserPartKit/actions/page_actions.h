#pragma once
// The actions a page control's click may start (its ACT text): "SELTYPE" lets the
// user choose a component type by its picture, "SETISCAL" turns the page's
// calculation and a set of its controls on or off.

#include <memory>
#include <vector>

#include "parts_interfaces.h"

// One page action.
class IPartsAct {
public:
    virtual ~IPartsAct() = default;
    virtual void SetActFolder(const CString& folder) = 0;
    virtual CString GetActName() = 0;
    // args: the clicking control's value, then the action text's own arguments.
    virtual void DoAct(CStringArray& args, IPartsCtrlCenter* page, ICustomParts* control) = 0;
};

class CActBase : public IPartsAct {
public:
    void SetActFolder(const CString& folder) override { m_folder = folder; }
    CString GetActName() override { return CString(); }
    void DoAct(CStringArray&, IPartsCtrlCenter*, ICustomParts*) override {}

protected:
    CString m_folder;
};

// "SETISCAL(id, id ...)": the page calculates unless the control's value is "0", and
// the listed controls are enabled exactly when it does.
class CActSetIsCalPg : public CActBase {
public:
    CString GetActName() override { return "SETISCAL"; }
    void DoAct(CStringArray& args, IPartsCtrlCenter* page, ICustomParts* control) override;
};

// "SELTYPE(x, bitmap, control id, value, rule, ...)": five texts per type. The
// control's value is the type chosen last; choosing one makes its rule the page's and
// gives its value to the control of its id.
class CAct4SelDlg : public CActBase {
public:
    static constexpr int kStride = 5;
    CString GetActName() override { return "SELTYPE"; }
    void DoAct(CStringArray& args, IPartsCtrlCenter* page, ICustomParts* control) override;
};

// The wizard's action manager: the actions by name, and the data folder they read
// their files from.
class CPartsActMng : public IActTool {
public:
    CPartsActMng();
    void SetDataFolder(const CString& folder) { m_folder = folder; }
    // An unknown name (the empty one of a malformed action text too) does nothing.
    void RunAct(const CString& name, CStringArray& args, IPartsCtrlCenter* page, ICustomParts* control) override;

private:
    std::vector<std::unique_ptr<IPartsAct>> m_actions;
    CString m_folder;
};
