/*
 * Keeps a node's variables twice: as a flat list of name and value strings, and in a manager that
 * evaluates expressions. Additions go to both, lookups by name read the list, and CalValue asks
 * the manager. PI is given to the manager alone, so it never appears in the list.
 */
#include "PvJointLayout/NodeVariables.h"

#include "UsageTally/UsageTally.h"

namespace {
// Built on first use and kept for the whole run, so the address given to the manager stays good.
const CStringArray& PiPair() {
    static const CStringArray pair = [] {
        CStringArray pi;
        pi.Add("PI");
        pi.Add("3.141592653589793238462643383279");
        return pi;
    }();
    return pair;
}
}  // namespace

CNodeVariables::CNodeVariables() : m_manager(&PiPair()) {}

void CNodeVariables::AddVariableArray(const CStringArray& pairs) {
    m_list.Append(pairs);
    m_manager.AddNew(&pairs);
}

bool CNodeVariables::GetVararableValue(const CString& name, CString& value) const {
    // Steps over pairs, with names at even positions. The first match wins, and a last name
    // without a value is never read.
    for (INT_PTR i = 0; i + 1 < m_list.GetSize(); i += 2) {
        if (m_list[i] == name) {
            value = m_list[i + 1];
            return true;
        }
    }
    return false;
}

void CNodeVariables::GetVariableArray(CStringArray& pairs) const {
    pairs.RemoveAll();
    pairs.Append(m_list);
}

void CNodeVariables::SetVariableArray(const CStringArray& pairs) {
    m_list.RemoveAll();
    m_manager.RemoveAllVariables();
    // Removing the manager's variables takes PI with it, so PI is added again before the new
    // pairs.
    m_manager.AddNew(&PiPair());
    AddVariableArray(pairs);
}

bool CNodeVariables::CalValue(const CString& expression, double& value) {
    UsageTally scope("4.5\t布置节点\tCNodeTypePlace::CalValue");
    CString text = expression;
    // Cal returns 0 on success. It works on a copy, so the caller's expression stays unchanged.
    return m_manager.Cal(text, value) == 0;
}

// Empties the list but only marks the manager's variables as out of date instead of removing them.
void CNodeVariables::Reset() {
    m_list.RemoveAll();
    m_manager.SetAllVariableOutOfTime();
}

// Drops what was added after the mark, which is an earlier list length counted in strings, not
// pairs. With 10 strings and a mark of 6, the first three pairs remain; a mark at or past the end
// changes nothing.
void CNodeVariables::RollBack(INT_PTR mark) {
    if (mark >= m_list.GetSize()) return;
    m_list.SetSize(mark);
    // What remains becomes current again; everything else is out of date.
    m_manager.SetAllVariableOutOfTime();
    m_manager.AddNew(&m_list);
}
