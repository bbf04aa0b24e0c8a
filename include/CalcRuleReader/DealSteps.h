#pragma once
// Deal steps: each turns the raw text of one rule item into the text of one row
// field, using the parameter pool of the current evaluation (name, value, ...).
// The manager holds the four steps CAL, SPLIT, QUERY and PARAVAL, found by exact
// name; an empty or unknown step name gives the item text unchanged. A CAL that cannot
// be computed gives the empty text and says why (Fault), never a number it made up.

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
    // Why the arguments written after the step's name ("QUERY$material": "material")
    // are not the step's, as the tail of a sentence about the step; empty when they are
    // (a step that reads none takes any).
    virtual CString ArgumentProblem(const CStringArray& args) const;
    // Why the item's text is none the step reads with those (well-formed) arguments,
    // as the tail of a sentence about the text; empty when it is one (a step that reads
    // a parameter or an expression takes any text here).
    virtual CString ValueProblem(const CStringArray& args, const CString& val) const;

    // What the last Deal read (the parameters its value was made of) and, when it made
    // no value, why; the manager clears both before each Deal.
    const CStringArray& UsedParameters() const { return m_used; }
    const CString& Fault() const { return m_fault; }
    void ClearNotes();

protected:
    CStringArray m_pool;
    CStringArray m_used;
    CString m_fault;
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
    // Whether a step of that exact name is registered.
    bool Knows(const CString& dealName) const;
    // What is wrong with the arguments given to that step (CRegDealBase::ArgumentProblem);
    // empty for an empty or unknown step name.
    CString ArgumentProblem(const CString& dealName, const CStringArray& args) const;
    // What is wrong with the item's text given to that step (CRegDealBase::ValueProblem).
    CString ValueProblem(const CString& dealName, const CStringArray& args, const CString& val) const;

    // The parameters the last Deal's step read and why it made no value (empty when it
    // did, and for an empty or unknown step name).
    const CStringArray& LastParameters() const { return m_lastUsed; }
    const CString& LastFault() const { return m_lastFault; }

private:
    std::vector<std::unique_ptr<CRegDealBase>> m_steps;
    CStringArray m_pool;
    CStringArray m_lastUsed;
    CString m_lastFault;
};
