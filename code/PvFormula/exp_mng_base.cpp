/*
 * Implements what managers have in common on top of two virtual getters, one for the variable map
 * and one for the cache. Name and value pairs go into the map, and expressions go to the cache,
 * which reads that map. The getters here return null, and each operation then does nothing or
 * gives a fixed answer.
 */
#include <cmath>
#include <cstdlib>

#include "PvFormula/ExpMng.h"
#include "exp_cal_cache.h"
#include "fault_code.h"
#include "formula_messages.h"
#include "value.h"

CExpMngBase::~CExpMngBase() = default;

CExpCalCache* CExpMngBase::getPtrExpCalCache() { return nullptr; }

CValueMap* CExpMngBase::getPtrVarsMap() { return nullptr; }

void CExpMngBase::AddNew(const CStringArray* pairs) {
    CValueMap* variables = getPtrVarsMap();
    if (!pairs || !variables) return;
    // Names and values alternate; a last name without a value is ignored.
    for (INT_PTR i = 0; i + 1 < pairs->GetSize(); i += 2) {
        const CString& name = pairs->GetAt(i);
        if (name.IsEmpty()) continue;
        const double value = std::atof(pairs->GetAt(i + 1));
        CValue* existing = nullptr;
        if (variables->Lookup(name, existing) && existing) {
            // Supplying a variable makes it current again, even when its number has not changed.
            existing->SetOutOfTime(false);
            if (!ValIsEqual(value, *existing)) existing->SetValue(value);
        } else {
            variables->SetAt(name, new CNumericValue(value));
        }
    }
}

// Strips the blanks from the caller's own string. An empty text, a missing cache and a failed
// parse all answer kNotParsed, which is 3.
int CExpMngBase::Cal(CString& expression, double& value) {
    FilteBlank(expression);
    CExpCalCache* cache = getPtrExpCalCache();
    if (expression.IsEmpty() || !cache) return pv::formula::kNotParsed;
    const int fault = cache->Calculate(expression, value);
    return fault == -1 ? pv::formula::kNotParsed : fault;
}

int CExpMngBase::CheckExpress(const CString& expression) {
    CExpCalCache* cache = getPtrExpCalCache();
    // Without a cache the 0 reads as a stop at position 0, so IsValid reports the text as invalid.
    return cache ? cache->Check(expression) : 0;
}

int CExpMngBase::ParseWithoutBlanks(CString& expression) {
    FilteBlank(expression);
    return CheckExpress(expression);
}

bool CExpMngBase::IsValid(CString& expression) {
    const int stop = ParseWithoutBlanks(expression);
    if (stop == -1) return true;
    // The position counts in the text without blanks, which the caller's string now holds.
    pv::formula::ShowSyntaxError(stop);
    return false;
}

bool CExpMngBase::IsValidNoMsg(CString& expression) { return ParseWithoutBlanks(expression) == -1; }

void CExpMngBase::GetExpList(const CString& expression, CStringArray* names) {
    if (!names) return;
    names->RemoveAll();
    CExpCalCache* cache = getPtrExpCalCache();
    if (!cache) return;
    CStringArray used;
    cache->ListUnavailableNames(expression, used);
    // Walking backwards keeps the last use of each name, in reverse order: A, B, A, C gives C, A,
    // B.
    for (INT_PTR i = used.GetUpperBound(); i >= 0; --i)
        if (!FindExist(*names, used[i])) names->Add(used[i]);
}

void CExpMngBase::FilteBlank(CString& text) { text.Remove(' '); }

bool CExpMngBase::FindExist(const CStringArray& texts, const CString& text) {
    for (const CString& candidate : texts)
        if (candidate == text) return true;
    return false;
}

// Compares the numbers themselves: a variable whose sign changes takes its new value.
bool CExpMngBase::ValIsEqual(double value, const CValue& variable) {
    return std::fabs(variable.GetValue() - value) < 1e-7;
}
