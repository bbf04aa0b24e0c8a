#pragma once
// The calculation cache of an expression manager: one parser bound to the
// manager's variable map. Nothing is kept between calls; every check,
// calculation and listing parses its text afresh.

#include "expression.h"
#include "variable_map.h"

class CExpCalCache {
public:
    explicit CExpCalCache(CValueMap* variables);
    CExpCalCache(const CExpCalCache&) = delete;
    CExpCalCache& operator=(const CExpCalCache&) = delete;

    // -1 when the text parses completely, else the position where parsing stopped.
    int Check(const CString& text);
    // -1 when the text does not parse; else the evaluation's fault code (0 for
    // none) with the value it computed stored into value.
    int Calculate(const CString& text, double& value);
    // Replaces names by the variables the text uses that the map lacks or holds
    // out of date, in text order with repeats; empty when the text does not parse.
    void ListUnavailableNames(const CString& text, CStringArray& names);

private:
    CExpression m_parser;  // bound to the manager's map, which it borrows
};
