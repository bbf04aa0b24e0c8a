/*
 * Each event copies its parameters into the control, then hands the control to its director, which
 * can read them back through GetParam.
 */
#include "CalcDirector/Direct.h"

void CCtrlBase::Keep(const CStringArray& params) {
    // Only the latest event's parameters are kept, and they are replaced even when no director is
    // set.
    m_params.RemoveAll();
    for (INT_PTR i = 0; i < params.GetSize(); ++i) m_params.Add(params[i]);
}

long CCtrlBase::New(const CStringArray& params) {
    Keep(params);
    return m_pDirect ? m_pDirect->CtrlNew(this) : 0;
}

BOOL CCtrlBase::Del(const CStringArray& params) {
    Keep(params);
    return m_pDirect ? m_pDirect->CtrlDel(this) : FALSE;
}

BOOL CCtrlBase::Change(const CStringArray& params) {
    Keep(params);
    return m_pDirect ? m_pDirect->CtrlChange(this) : FALSE;
}

BOOL CCtrlBase::SelChange(const CStringArray& params) {
    Keep(params);
    return m_pDirect ? m_pDirect->CtrlSelChange(this) : FALSE;
}

CString CCtrlBase::GetParam(int index) const {
    return index >= 0 && index < GetParamCount() ? m_params[index] : CString();
}
