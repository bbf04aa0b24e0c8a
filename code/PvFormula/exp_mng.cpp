/*
 * Gives a manager its own variables and a cache whose parser points into that same map. The base
 * class reaches both through the two getters at the end. The map holds raw pointers, so its values
 * must be deleted explicitly.
 */
#include "PvFormula/ExpMng.h"
#include "exp_cal_cache.h"
#include "value.h"

CExpMng::CExpMng(const CStringArray* pairs)
    : m_variables(std::make_unique<CValueMap>(pv::formula::kVariableMapBlockSize)),
      m_cache(std::make_unique<CExpCalCache>(m_variables.get())) {
    if (pairs) AddNew(pairs);
}

CExpMng::CExpMng(const CExpMng& other) : CExpMng() { pv::formula::CopyVariables(*other.m_variables, *m_variables); }

CExpMng& CExpMng::operator=(const CExpMng& other) {
    if (this != &other) {
        CExpMng copy(other);
        // The cache stays bound to the map it came with, so both move together.
        std::swap(m_variables, copy.m_variables);
        std::swap(m_cache, copy.m_cache);
    }
    return *this;
}

CExpMng::~CExpMng() {
    // Values go first, while the map can still list them; the cache goes before the map it
    // borrows.
    pv::formula::DeleteAllVariables(*m_variables);
    m_cache.reset();
    m_variables.reset();
}

void CExpMng::SetAllVariableOutOfTime() {
    POSITION position = m_variables->GetStartPosition();
    while (position) {
        CString name;
        CValue* variable = nullptr;
        m_variables->GetNextAssoc(position, name, variable);
        // PI stays current, so expressions can use it without its being supplied again.
        if (variable && name != "PI") variable->SetOutOfTime(true);
    }
}

void CExpMng::RemoveAllVariables() { pv::formula::DeleteAllVariables(*m_variables); }

CExpCalCache* CExpMng::getPtrExpCalCache() { return m_cache.get(); }

CValueMap* CExpMng::getPtrVarsMap() { return m_variables.get(); }
