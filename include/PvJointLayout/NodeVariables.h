#pragma once
// The variables of one node placement: the flattened name/value list that the
// placer shows and the expression manager that evaluates texts over them, kept in
// step.

#include "PvFormula/ExpMng.h"
#include "PvJointLayout_export.h"
#include "mfc/arrays.h"

class PVJOINTLAYOUT_EXPORT CNodeVariables {
public:
    // The manager starts with "PI", which the list never shows.
    CNodeVariables();

    // Appends the pairs to the list and makes them current in the manager.
    void AddVariableArray(const CStringArray& pairs);
    // The value text of the first pair of that name; false when none.
    bool GetVararableValue(const CString& name, CString& value) const;
    void GetVariableArray(CStringArray& pairs) const;
    // Replaces the list and every variable of the manager by the pairs.
    void SetVariableArray(const CStringArray& pairs);
    // True exactly when the text evaluates; the caller's text is not changed.
    bool CalValue(const CString& expression, double& value);

    // Empties the list and makes every variable but "PI" out of date, so no value
    // of an earlier placement is read by the next one.
    void Reset();

    // A mark of the list's current end, and the way back to it: the variables of
    // an ordering that failed leave the list and go out of date.
    INT_PTR Mark() const { return m_list.GetSize(); }
    void RollBack(INT_PTR mark);

private:
    CStringArray m_list;
    CExpMng m_manager;
};
