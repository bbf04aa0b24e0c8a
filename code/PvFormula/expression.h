#pragma once
// CExpression: parses an expression text into a tree against a variable map and
// evaluates the tree. Hand-written recursive descent, because stored node
// definitions depend on rules no ordinary grammar has: comparisons bind tighter
// than power, product and sum; a unary minus negates the whole sum after it; a
// division by zero gives the left value times -1000; trigonometry is in degrees.
//
// Binding levels, loosest first (binary levels are left-associative):
//   sum        term { ("+" | "-") term }
//   term       power { ("*" | "/") power }
//   power      comparison { "^" comparison }
//   comparison negation { ("<" | ">") negation }
//   negation   "!" negation | primary
//   primary    blanks, then "-" sum | "(" sum (")" | ",") | "|" sum "|" | token
//   token      number | name | function

#include <string>

#include "expression_node.h"
#include "formula_functions.h"
#include "mfc/arrays.h"
#include "mfc/object.h"
#include "variable_map.h"

class CExpression : public CObject {
    DECLARE_SERIAL(CExpression)

public:
    explicit CExpression(CValueMap* variables = nullptr);
    // Copies the text, the map reference and the tree; the position starts over
    // and missing names are refused again.
    CExpression(const CExpression& other);
    CExpression& operator=(const CExpression& other);
    ~CExpression() override;

    // -1 when the whole text parsed into a tree; otherwise the position at which
    // parsing stopped (the tree is then dropped).
    int Parse(const CString& text);
    // Evaluates the last tree: the fault code (0 for none), or -1 without a tree.
    // The value is computed to the end even after a fault.
    int Evaluate(double& value) const;
    // Appends, in text order with repeats, the names of the tree's variables that
    // the map lacks or holds out of date.
    void CollectUnavailableNames(CStringArray& names) const;

    // Files the text; loading reads it and parses it at once.
    void Serialize(CArchive& ar) override;

    // While set, any well-formed name parses as a variable.
    void SetAcceptMissingNames(bool accept) { m_acceptMissingNames = accept; }

protected:
    // The token reader: a number, a variable or a function with its arguments.
    virtual pv::formula::NodePtr ReadToken();

private:
    class NestingGuard;

    using LevelParser = pv::formula::NodePtr (CExpression::*)();

    pv::formula::NodePtr ParseLeftAssociative(const char* operators, LevelParser operand);
    pv::formula::NodePtr ParseSum();
    pv::formula::NodePtr ParseTerm();
    pv::formula::NodePtr ParsePower();
    pv::formula::NodePtr ParseComparison();
    pv::formula::NodePtr ParseNegation();
    pv::formula::NodePtr ParsePrimary();
    pv::formula::NodePtr ReadNumberOrName(int start);
    pv::formula::NodePtr ReadFunction(const pv::formula::FunctionInfo& function);
    // Joins two operands, or fails when the tree grows deeper than evaluation may go.
    pv::formula::NodePtr Join(pv::formula::NodeKind kind, pv::formula::NodePtr left, pv::formula::NodePtr right);

    CString Text() const;
    char Current() const;
    void SkipBlanks();

    double EvaluateNode(const pv::formula::ExpressionNode* node) const;
    double EvaluateVariable(const CString& name) const;
    void CollectNames(const pv::formula::ExpressionNode* node, CStringArray& names) const;

    CValueMap* m_variables = nullptr;  // borrowed from the manager
    std::string m_text;  // the text followed by two NULs
    int m_position = 0;
    pv::formula::NodePtr m_root;
    bool m_acceptMissingNames = false;
    int m_nesting = 0;  // recursion depth of the parse under way
};
