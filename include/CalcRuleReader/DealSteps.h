#pragma once
// Deal steps: each turns the raw text of one rule item into the text of one row
// field, using the parameter pool of the current evaluation (name, value, ...).
// The manager holds the four steps CAL, SPLIT, QUERY and PARAVAL, found by exact
// name; an empty or unknown step name gives the item text unchanged.

#include <memory>
#include <vector>

#include "CalcRuleReader_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CALCRULEREADER_EXPORT IIptDeal {
public:
    virtual ~IIptDeal();
    virtual CString GetDealName() = 0;
    // The step keeps a copy of the pool.
    virtual void SetParaPool(const CStringArray& pool) = 0;
    virtual void Deal(const CStringArray* args, const CString& val, CString& result) = 0;
};

// A step with a pool and no name, whose Deal writes nothing.
class CALCRULEREADER_EXPORT CRegDealBase : public IIptDeal {
public:
    CString GetDealName() override;
    void SetParaPool(const CStringArray& pool) override;
    void Deal(const CStringArray* args, const CString& val, CString& result) override;

protected:
    CStringArray m_pool;
};

class CALCRULEREADER_EXPORT IDealTool {
public:
    virtual ~IDealTool();
    virtual CString Deal(const CString& dealName, const CStringArray* args, const CString& val) = 0;
};

class CALCRULEREADER_EXPORT CDealMng : public IDealTool {
public:
    // Registers CAL, SPLIT, QUERY and PARAVAL, in that order.
    CDealMng();
    ~CDealMng() override;
    CDealMng(const CDealMng&) = delete;
    CDealMng& operator=(const CDealMng&) = delete;

    // Replaces the pool with a copy.
    void SetParaPool(const CStringArray& pool);
    CString Deal(const CString& dealName, const CStringArray* args, const CString& val) override;

private:
    std::vector<std::unique_ptr<IIptDeal>> m_steps;
    CStringArray m_pool;
};
