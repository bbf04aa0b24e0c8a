/*
 * Checks how run-time class information answers type questions and creates objects by name. CShape
 * carries type identity alone, while the derived CPlateShape can also be created. The IMPLEMENT
 * macros at namespace scope do the registering, so the lookup needs no set-up in the tests.
 */
#include "mfc/object.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CPlateShape : public CShape {
    DECLARE_DYNCREATE(CPlateShape)
public:
    int thickness = 8;
};
IMPLEMENT_DYNCREATE(CPlateShape, CShape)

TEST(CObject, KnowsItsClassAndItsBases) {
    CPlateShape plate;
    EXPECT_STREQ(plate.GetRuntimeClass()->m_lpszClassName, "CPlateShape");
    EXPECT_TRUE(plate.IsKindOf(RUNTIME_CLASS(CPlateShape)));
    EXPECT_TRUE(plate.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(plate.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(plate.IsSerializable());

    CShape shape;
    EXPECT_FALSE(shape.IsKindOf(RUNTIME_CLASS(CPlateShape)));
    EXPECT_EQ(DYNAMIC_DOWNCAST(CPlateShape, static_cast<CObject*>(&shape)), nullptr);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CPlateShape, static_cast<CObject*>(&plate)), &plate);
}

TEST(CObject, CreatesRegisteredClassesByName) {
    const CRuntimeClass* found = CRuntimeClass::FromName("CPlateShape");
    ASSERT_EQ(found, RUNTIME_CLASS(CPlateShape));
    std::unique_ptr<CObject> made(found->CreateObject());
    ASSERT_NE(made, nullptr);
    // The value 8 comes from the member initialiser, so it shows that the factory ran the
    // constructor of CPlateShape.
    EXPECT_EQ(static_cast<CPlateShape*>(made.get())->thickness, 8);

    // DECLARE_DYNAMIC gives a class no factory, so creation yields null.
    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CUnknown"), nullptr);
}

}  // namespace
