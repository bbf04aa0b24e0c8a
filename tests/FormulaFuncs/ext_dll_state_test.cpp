#include <gtest/gtest.h>

#include "FormulaFuncs/ExtDLLState.h"
#include "mfc/app.h"
#include "win32/module.h"

namespace {

const char kTestAnchor = 0;

// The switch names the module holding the address, and each scope puts back what it
// found, also when scopes nest and when the one inside switches to the same module.
TEST(ExtDLLState, MakesTheModuleCurrentAndRestoresNestedScopes) {
    const HINSTANCE outside = AfxGetResourceHandle();
    const HINSTANCE library = pv::module::ModuleContaining(reinterpret_cast<const void*>(&AfxGetResourceHandle));
    const HINSTANCE test = pv::module::ModuleContaining(&kTestAnchor);
    ASSERT_NE(library, test);
    {
        const CExtDLLState first(&kTestAnchor);
        EXPECT_EQ(AfxGetResourceHandle(), test);
        {
            const CExtDLLState second(reinterpret_cast<const void*>(&AfxGetResourceHandle));
            EXPECT_EQ(AfxGetResourceHandle(), library);
            {
                const CExtDLLState third(&kTestAnchor);
                EXPECT_EQ(AfxGetResourceHandle(), test);
            }
            EXPECT_EQ(AfxGetResourceHandle(), library);
        }
        EXPECT_EQ(AfxGetResourceHandle(), test);
    }
    EXPECT_EQ(AfxGetResourceHandle(), outside);
}

}  // namespace
