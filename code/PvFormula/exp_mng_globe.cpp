#include "PvFormula/ExpMng.h"
#include "exp_cal_cache.h"
#include "value.h"

namespace {

// The variables every CExpMngGlobe shares. Made on first use; its variables and
// cache go with the library.
struct GlobalStore {
    CValueMap variables{pv::formula::kVariableMapBlockSize};
    std::unique_ptr<CExpCalCache> cache;

    ~GlobalStore() {
        cache.reset();
        pv::formula::DeleteAllVariables(variables);
    }
};

GlobalStore& Store() {
    static GlobalStore store;
    return store;
}

}  // namespace

CExpMngGlobe::CExpMngGlobe(const CStringArray* pairs) {
    if (pairs) AddNew(pairs);
}

CExpMngGlobe::~CExpMngGlobe() = default;

CExpCalCache* CExpMngGlobe::getPtrExpCalCache() {
    GlobalStore& store = Store();
    if (!store.cache) store.cache = std::make_unique<CExpCalCache>(&store.variables);
    return store.cache.get();
}

CValueMap* CExpMngGlobe::getPtrVarsMap() { return &Store().variables; }
