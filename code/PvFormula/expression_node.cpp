/*
 * Builds and deep-copies the nodes of the expression tree. Number and variable leaves keep the
 * default height of 1, while operator nodes take ownership of their operands and derive their
 * height from them. The parser uses that height to refuse trees too deep for recursion.
 */
#include "expression_node.h"

#include <algorithm>

namespace pv::formula {

NodePtr ExpressionNode::MakeNumber(double value) {
    auto node = std::make_unique<ExpressionNode>();
    node->kind = NodeKind::Number;
    node->number = value;
    return node;
}

NodePtr ExpressionNode::MakeVariable(const CString& variableName) {
    auto node = std::make_unique<ExpressionNode>();
    node->kind = NodeKind::Variable;
    node->name = variableName;
    return node;
}

NodePtr ExpressionNode::MakeOperator(NodeKind kind, NodePtr left, NodePtr right) {
    auto node = std::make_unique<ExpressionNode>();
    node->kind = kind;
    // Must come before the moves, which empty left and right. A missing operand counts 0, so !a
    // has height 2.
    node->height = 1 + std::max(left ? left->height : 0, right ? right->height : 0);
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
}

NodePtr ExpressionNode::Clone() const {
    auto copy = std::make_unique<ExpressionNode>();
    copy->kind = kind;
    copy->number = number;
    copy->name = name;
    copy->height = height;
    if (left) copy->left = left->Clone();
    if (right) copy->right = right->Clone();
    return copy;
}

}  // namespace pv::formula
