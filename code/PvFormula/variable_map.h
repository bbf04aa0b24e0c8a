#pragma once
// The variable map of an expression manager: names (compared exactly) to the
// variables its owner created and deletes.

#include "PvFormula/VariableMap.h"

namespace pv::formula {

// Block size of the variable maps.
constexpr INT_PTR kVariableMapBlockSize = 10;

// The variable of that name when the map holds it and it is current; else null.
CValue* FindCurrentVariable(const CValueMap* variables, const CString& name);

// Deletes every variable of the map and empties it.
void DeleteAllVariables(CValueMap& variables);

// Fills an empty map with copies of the source's variables, out-of-date flags included.
void CopyVariables(const CValueMap& source, CValueMap& target);

}  // namespace pv::formula
