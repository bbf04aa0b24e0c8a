/*
 * Registers both classes in the namespace set for the build, which supplies the root's index text
 * too.
 */
#include "twin_module.h"

namespace TWIN_NAMESPACE {

IMPLEMENT_XMLCLASS(CTwinRoot, CXMLComposite, TWIN_ROOT_INDEX, -1)
IMPLEMENT_XMLCLASS(CMyComposite, CXMLComposite, "", -1)

}  // namespace TWIN_NAMESPACE
