#pragma once
// The four deal steps the manager registers.

#include "CalcRuleReader/DealSteps.h"

// An arithmetic expression over the pool's names, its value written with "%g".
class CRegDealCal : public CRegDealBase {
public:
    CString GetDealName() override;
    void Deal(const CStringArray* args, const CString& val, CString& result) override;
};

// A piece of a parameter's value: arguments separator and index.
class CRegDealSplit : public CRegDealBase {
public:
    CString GetDealName() override;
    void Deal(const CStringArray* args, const CString& val, CString& result) override;
    CString ArgumentProblem(const CStringArray& args) const override;
};

// The vocabulary text of a code: argument the table's key.
class CRegDealQuery : public CRegDealBase {
public:
    CString GetDealName() override;
    void Deal(const CStringArray* args, const CString& val, CString& result) override;
    CString ArgumentProblem(const CStringArray& args) const override;
    CString ValueProblem(const CStringArray& args, const CString& val) const override;
};

// A parameter's value.
class CRegDealParaVal : public CRegDealBase {
public:
    CString GetDealName() override;
    void Deal(const CStringArray* args, const CString& val, CString& result) override;
};
