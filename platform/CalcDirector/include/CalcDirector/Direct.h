#pragma once
// Directors and the controls they serve. A control (a grid, a tree) carries a control
// base; the user's new, delete and change events copy their parameters into it and go
// to the director, which holds the rules. A control without a director answers 0 or
// FALSE and changes nothing.

#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CCtrlBase;

class CDirect {
public:
    virtual ~CDirect() = default;
    virtual void NewDoc() {}
    virtual void OpenDoc(const CString& /*path*/) {}
    virtual BOOL SaveDoc(const CString& /*path*/) { return TRUE; }
    // A new item was asked for; the base makes none (-1).
    virtual long CtrlNew(CCtrlBase* /*control*/) { return -1; }
    virtual BOOL CtrlDel(CCtrlBase* /*control*/) { return TRUE; }
    // An item changed; for a grid cell the parameters are row, column, new text, old text.
    virtual BOOL CtrlChange(CCtrlBase* /*control*/) { return TRUE; }
    virtual BOOL CtrlSelChange(CCtrlBase* /*control*/) { return TRUE; }
    virtual BOOL CtrlCopy(CCtrlBase* /*control*/) { return TRUE; }
    virtual BOOL CtrlMove(CCtrlBase* /*control*/) { return TRUE; }
    virtual BOOL CtrlMoveUp(CCtrlBase* /*control*/) { return TRUE; }
    virtual BOOL CtrlMoveDown(CCtrlBase* /*control*/) { return TRUE; }
};

class CCtrlBase {
public:
    CCtrlBase() = default;
    virtual ~CCtrlBase() = default;
    CCtrlBase(const CCtrlBase&) = delete;
    CCtrlBase& operator=(const CCtrlBase&) = delete;

    void SetDirect(CDirect* director) { m_pDirect = director; }
    CDirect* GetDirect() const { return m_pDirect; }

    long New(const CStringArray& params = CStringArray());
    BOOL Del(const CStringArray& params = CStringArray());
    BOOL Change(const CStringArray& params);
    BOOL SelChange(const CStringArray& params = CStringArray());

    // A parameter of the last event; empty beyond the last one.
    CString GetParam(int index) const;
    int GetParamCount() const { return static_cast<int>(m_params.GetSize()); }

protected:
    CDirect* m_pDirect = nullptr;
    CStringArray m_params;

private:
    void Keep(const CStringArray& params);
};
