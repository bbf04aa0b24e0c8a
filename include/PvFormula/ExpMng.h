#pragma once
// Expression managers: named numeric variables and the evaluation of expression
// texts over them.
//
// A variable is usable only while it is current. CExpMng::SetAllVariableOutOfTime
// makes every variable but "PI" stale; AddNew makes the ones it names current
// again. A text that uses a stale or unknown variable does not parse, and
// GetExpList names exactly the variables still to be supplied.
//
// Main thread only: the fault of the last evaluation is one value for the whole
// library, and CExpMngGlobe's variables are shared by the whole process.

#include <memory>

#include "PvFormula/VariableMap.h"
#include "PvFormula_export.h"
#include "mfc/arrays.h"

class CExpCalCache;
class CValue;

// What Cal answers for a text that evaluates to no finite number (an overflow such as
// 10^400, or a NaN): a failure, whatever the value holds.
inline constexpr int kExpResultNotFinite = 5;

class PVFORMULA_EXPORT CExpMngBase {
public:
    virtual ~CExpMngBase();

    // Takes the entries two by two, name then value text (an odd last entry and
    // pairs with an empty name are skipped). An existing variable becomes current
    // and takes the new value unless it equals the stored one; a new name becomes
    // a current variable. Nothing happens for null.
    void AddNew(const CStringArray* pairs);

    // Removes the blanks from expression in place, then parses and evaluates it.
    // 0 with the value on success; 3 for an empty text or one that does not parse
    // (value untouched); otherwise the fault (1 division by zero, 3 a variable
    // unavailable, 4 square root or logarithm out of range, 5 a result that is no
    // finite number: infinite or NaN) with the computed value.
    int Cal(CString& expression, double& value);

    // -1 when the text parses completely as it stands, blanks included; else the
    // position at which parsing stopped.
    int CheckExpress(const CString& expression);

    // Remove the blanks in place and tell whether the text parses. IsValid shows
    // "格式错误位置于: %d" with the position when it does not.
    bool IsValid(CString& expression);
    bool IsValidNoMsg(CString& expression);

    // Replaces names by the variables the text uses that are unknown or out of
    // date, each once, the last one used first; empty when the text does not parse.
    void GetExpList(const CString& expression, CStringArray* names);

protected:
    CExpMngBase() = default;
    CExpMngBase(const CExpMngBase&) = default;
    CExpMngBase& operator=(const CExpMngBase&) = default;

    virtual CExpCalCache* getPtrExpCalCache();
    virtual CValueMap* getPtrVarsMap();

    static void FilteBlank(CString& text);
    static bool FindExist(const CStringArray& texts, const CString& text);
    // Whether value is the variable's stored number, within 1e-7.
    static bool ValIsEqual(double value, const CValue& variable);

private:
    int ParseWithoutBlanks(CString& expression);
};

// A manager with variables of its own.
class PVFORMULA_EXPORT CExpMng : public CExpMngBase {
public:
    explicit CExpMng(const CStringArray* pairs = nullptr);
    // Copies are deep: each manager owns and frees its own variables.
    CExpMng(const CExpMng& other);
    CExpMng& operator=(const CExpMng& other);
    ~CExpMng() override;

    // Every variable but "PI" becomes out of date.
    virtual void SetAllVariableOutOfTime();
    void RemoveAllVariables();

protected:
    CExpCalCache* getPtrExpCalCache() override;
    CValueMap* getPtrVarsMap() override;

private:
    std::unique_ptr<CValueMap> m_variables;
    std::unique_ptr<CExpCalCache> m_cache;  // bound to m_variables
};

// A manager over the variables shared by the whole process. Destroying one
// leaves the variables in place; they go when the library is unloaded.
class PVFORMULA_EXPORT CExpMngGlobe : public CExpMngBase {
public:
    explicit CExpMngGlobe(const CStringArray* pairs = nullptr);
    ~CExpMngGlobe() override;

protected:
    CExpCalCache* getPtrExpCalCache() override;
    CValueMap* getPtrVarsMap() override;
};
