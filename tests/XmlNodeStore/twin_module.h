// Two shared libraries built from twin_module.cpp register different classes under
// the same index texts, as two libraries of the system each register their own
// CMyComposite under the empty index.
//
// No include guard: included once per twin, with TWIN_NAMESPACE set.

#include "XmlNodeStore/XmlNodeStore.h"

namespace TWIN_NAMESPACE {

class CTwinRoot : public CXMLComposite {
    DECLARE_XMLCLASS(CTwinRoot)
};

class CMyComposite : public CXMLComposite {
    DECLARE_XMLCLASS(CMyComposite)
};

}  // namespace TWIN_NAMESPACE
