#pragma once
// The parsed form of an expression: a binary tree whose node kinds are the
// operator characters, a number or variable marker, or a function code.

#include <memory>

#include "mfc/cstring.h"

namespace pv::formula {

enum class NodeKind : unsigned char {
    Number = 64,
    Variable = 96,
    Not = '!',
    Multiply = '*',
    Add = '+',
    Subtract = '-',
    Divide = '/',
    Less = '<',
    Greater = '>',
    Power = '^',
    Absolute = '|',
    Sin = 150,
    Cos = 151,
    Exp = 152,
    Sqrt = 153,
    Log = 154,
    Tg = 155,
    Ctg = 156,
    Asin = 157,
    Acos = 158,
    Atg = 159,
    Round = 160,
    Wqt = 161,
    Min = 162,
    Max = 163,
};

struct ExpressionNode;
using NodePtr = std::unique_ptr<ExpressionNode>;

struct ExpressionNode {
    NodePtr left;
    NodePtr right;
    NodeKind kind = NodeKind::Number;
    double number = 0.0;  // number nodes
    CString name;  // variable nodes
    int height = 1;  // longest path to a leaf, counting this node

    static NodePtr MakeNumber(double value);
    static NodePtr MakeVariable(const CString& variableName);
    static NodePtr MakeOperator(NodeKind kind, NodePtr left, NodePtr right);

    NodePtr Clone() const;
};

}  // namespace pv::formula
