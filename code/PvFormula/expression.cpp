#include "expression.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "fault_code.h"
#include "mfc/archive.h"
#include "value.h"

using pv::formula::ExpressionNode;
using pv::formula::FunctionInfo;
using pv::formula::NodeKind;
using pv::formula::NodePtr;

namespace {

// Bounds that keep a hostile or garbled text from exhausting the stack: nesting
// of brackets, bars, minus signs, "!" and function arguments, and the depth of
// the tree (a long chain of operators). Real sizes stay far below both.
constexpr int kMaxNesting = 256;
constexpr int kMaxTreeHeight = 4096;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Bytes of multi-byte characters count as letters, so that a plate or item named in
// Chinese ("_端板_Thick") can be referred to; no operator uses such a byte.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}
bool IsNameStart(char c) { return IsLetter(c) || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c); }

}  // namespace

// Schema 0: expressions could be filed, though the system never does.
IMPLEMENT_SERIAL(CExpression, CObject, 0)

// Counts the parse's recursion; a parse that nests too deep fails where it stands.
class CExpression::NestingGuard {
public:
    explicit NestingGuard(CExpression& expression) : expression_(expression) { ++expression_.m_nesting; }
    ~NestingGuard() { --expression_.m_nesting; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    bool TooDeep() const { return expression_.m_nesting > kMaxNesting; }

private:
    CExpression& expression_;
};

CExpression::CExpression(CValueMap* variables) : m_variables(variables) {}

CExpression::CExpression(const CExpression& other)
    : CObject(other),
      m_variables(other.m_variables),
      m_text(other.m_text),
      m_root(other.m_root ? other.m_root->Clone() : nullptr) {}

CExpression& CExpression::operator=(const CExpression& other) {
    if (this != &other) {
        m_variables = other.m_variables;
        m_text = other.m_text;
        m_root = other.m_root ? other.m_root->Clone() : nullptr;
        m_position = 0;
        m_acceptMissingNames = false;
    }
    return *this;
}

CExpression::~CExpression() = default;

int CExpression::Parse(const CString& text) {
    // Two NULs let every rule look one character ahead without a bounds test;
    // the first one ends the expression.
    m_text = text.str();
    m_text.append(2, '\0');
    m_position = 0;
    m_nesting = 0;
    m_root = ParseSum();
    if (m_root && Current() == '\0') return -1;
    m_root.reset();
    return m_position;
}

void CExpression::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << Text();
    } else {
        CString text;
        ar >> text;
        Parse(text);
    }
}

CString CExpression::Text() const { return CString(m_text.c_str()); }

char CExpression::Current() const {
    return static_cast<size_t>(m_position) < m_text.size() ? m_text[static_cast<size_t>(m_position)] : '\0';
}

void CExpression::SkipBlanks() {
    while (Current() == ' ') ++m_position;
}

NodePtr CExpression::Join(NodeKind kind, NodePtr left, NodePtr right) {
    NodePtr node = ExpressionNode::MakeOperator(kind, std::move(left), std::move(right));
    if (node->height > kMaxTreeHeight) return nullptr;
    return node;
}

NodePtr CExpression::ParseLeftAssociative(const char* operators, LevelParser operand) {
    NodePtr left = (this->*operand)();
    if (!left) return nullptr;
    while (Current() != '\0' && std::strchr(operators, Current())) {
        const auto kind = static_cast<NodeKind>(Current());
        ++m_position;
        NodePtr right = (this->*operand)();
        if (!right) return nullptr;
        left = Join(kind, std::move(left), std::move(right));
        if (!left) return nullptr;
    }
    return left;
}

NodePtr CExpression::ParseSum() { return ParseLeftAssociative("+-", &CExpression::ParseTerm); }
NodePtr CExpression::ParseTerm() { return ParseLeftAssociative("*/", &CExpression::ParsePower); }
NodePtr CExpression::ParsePower() { return ParseLeftAssociative("^", &CExpression::ParseComparison); }
NodePtr CExpression::ParseComparison() { return ParseLeftAssociative("<>", &CExpression::ParseNegation); }

NodePtr CExpression::ParseNegation() {
    if (Current() != '!') return ParsePrimary();
    const NestingGuard guard(*this);
    if (guard.TooDeep()) return nullptr;
    ++m_position;
    NodePtr operand = ParseNegation();
    if (!operand) return nullptr;
    return Join(NodeKind::Not, nullptr, std::move(operand));
}

NodePtr CExpression::ParsePrimary() {
    const NestingGuard guard(*this);
    if (guard.TooDeep()) return nullptr;
    SkipBlanks();
    switch (Current()) {
        case '-': {
            // The minus negates the whole sum that follows: -2+3 is -(2+3).
            ++m_position;
            NodePtr sum = ParseSum();
            if (!sum) return nullptr;
            return Join(NodeKind::Multiply, ExpressionNode::MakeNumber(-1.0), std::move(sum));
        }
        case '(': {
            // A "," closes a bracket too, which is how MIN(a,b) reads its first argument.
            ++m_position;
            NodePtr sum = ParseSum();
            if (!sum || (Current() != ')' && Current() != ',')) return nullptr;
            ++m_position;
            return sum;
        }
        case '|': {
            ++m_position;
            NodePtr sum = ParseSum();
            if (!sum || Current() != '|') return nullptr;
            ++m_position;
            return Join(NodeKind::Absolute, std::move(sum), nullptr);
        }
        default: return ReadToken();
    }
}

NodePtr CExpression::ReadToken() {
    const int start = m_position;
    SkipBlanks();
    if (!IsDigit(Current()) && !IsNameStart(Current())) return nullptr;
    return ReadNumberOrName(start);
}

NodePtr CExpression::ReadNumberOrName(int start) {
    const int first = m_position;
    while (IsDigit(Current()) || Current() == '.') ++m_position;
    if (m_position > first && !IsNameStart(Current())) {
        // Only the leading number counts: 1.2.3 reads as 1.2. The digits end at a
        // character strtod does not take, so it reads exactly the token.
        const double value = std::strtod(m_text.c_str() + first, nullptr);
        SkipBlanks();
        return ExpressionNode::MakeNumber(value);
    }

    // Letters right after digits make the whole token a name ("1e3", "2a").
    while (IsNameChar(Current())) ++m_position;
    const CString name(m_text.substr(static_cast<size_t>(start), static_cast<size_t>(m_position - start)));
    if (const auto function = pv::formula::FindFunction(name.view())) return ReadFunction(*function);

    SkipBlanks();
    if (m_acceptMissingNames || pv::formula::FindCurrentVariable(m_variables, name))
        return ExpressionNode::MakeVariable(name);
    return nullptr;
}

NodePtr CExpression::ReadFunction(const FunctionInfo& function) {
    // An argument that cannot be read leaves the function without one, and the
    // function then works on 0: "SIN" alone is 0.
    NodePtr first = ParsePrimary();
    NodePtr second;
    if (function.arguments == 2) {
        second = ParsePrimary();
        SkipBlanks();
        if (Current() != ')') return nullptr;
        ++m_position;
    }
    NodePtr node = Join(function.kind, std::move(first), std::move(second));
    SkipBlanks();
    return node;
}

int CExpression::Evaluate(double& value) const {
    pv::formula::ResetFault();
    if (!m_root) return -1;
    value = EvaluateNode(m_root.get());
    // An infinity or a NaN would reach a size or a count as if it were one: the result's
    // own check comes last, so it is the fault reported.
    if (!std::isfinite(value)) pv::formula::RaiseFault(pv::formula::kNotFinite);
    return pv::formula::LastFault();
}

double CExpression::EvaluateVariable(const CString& name) const {
    if (const CValue* variable = pv::formula::FindCurrentVariable(m_variables, name)) return variable->GetValue();
    pv::formula::RaiseFault(pv::formula::kVariableUnavailable);
    return 0.0;
}

// The order in which operands are evaluated decides which fault is reported when
// several occur (the last one met), so that order is part of the behaviour and is kept.
double CExpression::EvaluateNode(const ExpressionNode* node) const {
    if (!node) return 0.0;
    const ExpressionNode* left = node->left.get();
    const ExpressionNode* right = node->right.get();
    switch (node->kind) {
        case NodeKind::Number: return node->number;
        case NodeKind::Variable: return EvaluateVariable(node->name);
        case NodeKind::Not: return EvaluateNode(right) == 0.0 ? 1.0 : 0.0;
        case NodeKind::Add: {
            const double r = EvaluateNode(right);
            return EvaluateNode(left) + r;
        }
        case NodeKind::Multiply: {
            const double r = EvaluateNode(right);
            return EvaluateNode(left) * r;
        }
        case NodeKind::Subtract: {
            const double l = EvaluateNode(left);
            return l - EvaluateNode(right);
        }
        case NodeKind::Divide: {
            const double r = EvaluateNode(right);
            if (r != 0.0) return EvaluateNode(left) / r;
            pv::formula::RaiseFault(pv::formula::kDivisionByZero);
            return EvaluateNode(left) * -1000.0;
        }
        case NodeKind::Less: {
            const double l = EvaluateNode(left);
            return l < EvaluateNode(right) ? 1.0 : 0.0;
        }
        case NodeKind::Greater: {
            const double l = EvaluateNode(left);
            return l > EvaluateNode(right) ? 1.0 : 0.0;
        }
        case NodeKind::Power: {
            const double l = EvaluateNode(left);
            return std::pow(l, EvaluateNode(right));
        }
        case NodeKind::Absolute: return std::fabs(EvaluateNode(left));
        case NodeKind::Min:
        case NodeKind::Max: {
            // Picks a side, then evaluates that side once more for the result.
            const double l = EvaluateNode(left);
            const double r = EvaluateNode(right);
            const bool takeLeft = node->kind == NodeKind::Min ? r > l : r < l;
            return takeLeft ? EvaluateNode(left) : EvaluateNode(right);
        }
        default: return pv::formula::ApplyFunction(node->kind, EvaluateNode(left));
    }
}

void CExpression::CollectUnavailableNames(CStringArray& names) const { CollectNames(m_root.get(), names); }

void CExpression::CollectNames(const ExpressionNode* node, CStringArray& names) const {
    if (!node) return;
    if (node->kind == NodeKind::Variable && !pv::formula::FindCurrentVariable(m_variables, node->name))
        names.Add(node->name);
    CollectNames(node->left.get(), names);
    CollectNames(node->right.get(), names);
}
