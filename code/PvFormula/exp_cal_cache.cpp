/*
 * Runs every text through one parser and passes on its answers; mind that -1 from Check means
 * success, while -1 from Calculate means failure.
 */
#include "exp_cal_cache.h"

#include "fault_code.h"

CExpCalCache::CExpCalCache(CValueMap* variables) : m_parser(variables) {}

int CExpCalCache::Check(const CString& text) { return m_parser.Parse(text); }

int CExpCalCache::Calculate(const CString& text, double& value) {
    // A text that does not parse leaves value untouched.
    if (m_parser.Parse(text) != -1) return -1;
    return m_parser.Evaluate(value);
}

void CExpCalCache::ListUnavailableNames(const CString& text, CStringArray& names) {
    names.RemoveAll();
    // Names the map lacks must parse for this one listing only, whatever its outcome.
    struct AcceptMissingNames {
        CExpression& parser;
        explicit AcceptMissingNames(CExpression& p) : parser(p) { parser.SetAcceptMissingNames(true); }
        ~AcceptMissingNames() { parser.SetAcceptMissingNames(false); }
    } accept(m_parser);
    const bool parsed = m_parser.Parse(text) == -1;
    // The fault is shared by the library, so a listing must not leave an old one behind.
    pv::formula::ResetFault();
    if (parsed) m_parser.CollectUnavailableNames(names);
}
