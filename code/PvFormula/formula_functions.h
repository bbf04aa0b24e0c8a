#pragma once
// The named functions of the expression language and their one-argument values.

#include <optional>
#include <string_view>

#include "expression_node.h"

namespace pv::formula {

struct FunctionInfo {
    std::string_view name;  // upper case
    NodeKind kind;
    int arguments;
};

// The function a name stands for, letter case ignored; nothing for a plain name.
std::optional<FunctionInfo> FindFunction(std::string_view name);

// The value of a one-argument function; raises the domain fault where the
// function is undefined. Trigonometry works in degrees.
double ApplyFunction(NodeKind function, double argument);

}  // namespace pv::formula
