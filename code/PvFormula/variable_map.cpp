/*
 * Looks up, frees and duplicates the variables a map points to. The map holds bare pointers, so
 * deleting and copying walk its entries one by one.
 */
#include "variable_map.h"

#include "value.h"

namespace pv::formula {

CValue* FindCurrentVariable(const CValueMap* variables, const CString& name) {
    CValue* variable = nullptr;
    if (!variables || !variables->Lookup(name, variable) || !variable || variable->IsOutOfTime()) return nullptr;
    return variable;
}

void DeleteAllVariables(CValueMap& variables) {
    POSITION position = variables.GetStartPosition();
    while (position) {
        CString name;
        CValue* variable = nullptr;
        variables.GetNextAssoc(position, name, variable);
        // The entry dangles from here until RemoveAll below.
        delete variable;
    }
    variables.RemoveAll();
}

void CopyVariables(const CValueMap& source, CValueMap& target) {
    POSITION position = source.GetStartPosition();
    while (position) {
        CString name;
        CValue* variable = nullptr;
        source.GetNextAssoc(position, name, variable);
        if (!variable) continue;
        // GetValue is virtual: a plain CValue reports 0.0, so its copy holds 0.
        auto* copy = new CNumericValue(variable->GetValue());
        copy->SetOutOfTime(variable->IsOutOfTime());
        // SetAt would drop an older pointer undeleted, hence the empty target.
        target.SetAt(name, copy);
    }
}

}  // namespace pv::formula
