/*
 * Exercises the runtime class system: descriptors registered by name, kind tests and casts along
 * the parent chain, cloning, protocol extensions, and the dictionaries that hold it all. The class
 * dictionary is global, so the fixture registers the three test classes before each test and
 * deletes their descriptors afterwards. The dictionary tests at the end need no fixture, but one
 * of them registers a service globally and has to take it out again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "acrx/rx_class.h"
#include "acrx/rx_dictionary.h"

// A small module-style hierarchy registered and removed by the tests.
class TestShape : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(TestShape);
    int sides = 0;
    // The cast yields null for an object of another kind, and then sides is left as it was. A
    // derived source is accepted, since it is a TestShape too.
    Acad::ErrorStatus copyFrom(const AcRxObject* other) override {
        const TestShape* source = TestShape::cast(other);
        if (source == nullptr) return Acad::eNotThatKindOfClass;
        sides = source->sides;
        return Acad::eOk;
    }
};
// Adds no data of its own and so inherits copyFrom unchanged.
class TestSquare : public TestShape {
public:
    ACRX_DECLARE_MEMBERS(TestSquare);
};
class TestEdit : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(TestEdit);
};

// The numbers 25 and 76 are what getClassVersion later returns. TestEdit is defined without a
// constructor function, so its descriptor cannot create objects.
ACRX_DXF_DEFINE_MEMBERS(TestShape, AcRxObject, 25, 76, 0, TESTSHAPE, TestApp)
ACRX_DXF_DEFINE_MEMBERS(TestSquare, TestShape, 25, 76, 0, TestSQUARE, TestApp)
ACRX_NO_CONS_DEFINE_MEMBERS(TestEdit, AcRxObject)

namespace {

class RxClassTest : public ::testing::Test {
protected:
    // Parents come first: TestSquare names TestShape as its parent, so that descriptor has to
    // exist already.
    void SetUp() override {
        TestShape::rxInit();
        TestSquare::rxInit();
        TestEdit::rxInit();
    }
    // The reverse order, so that no descriptor outlives the parent it refers to.
    void TearDown() override {
        deleteAcRxClass(TestEdit::desc());
        deleteAcRxClass(TestSquare::desc());
        deleteAcRxClass(TestShape::desc());
    }
};

TEST_F(RxClassTest, RegistrationKeepsNamesVersionsAndParent) {
    AcRxClass* square = acrxFindClass("TestSquare");
    ASSERT_EQ(square, TestSquare::desc());
    EXPECT_STREQ(square->dxfName(), "TestSQUARE");  // case kept exactly
    EXPECT_STREQ(square->appName(), "TestApp");
    EXPECT_EQ(square->myParent(), TestShape::desc());
    int dwg = 0, maint = 0;
    square->getClassVersion(dwg, maint);
    EXPECT_EQ(dwg, 25);
    EXPECT_EQ(maint, 76);
    EXPECT_EQ(acrxClassDictionary->at("TestShape"), TestShape::desc());
}

TEST_F(RxClassTest, KindTestsFollowTheHierarchy) {
    // create returns a raw pointer that the caller owns.
    std::unique_ptr<AcRxObject> square(TestSquare::desc()->create());
    std::unique_ptr<AcRxObject> shape(TestShape::desc()->create());
    EXPECT_EQ(square->isA(), TestSquare::desc());
    EXPECT_TRUE(square->isKindOf(TestShape::desc()));
    EXPECT_TRUE(square->isKindOf(AcRxObject::desc()));
    EXPECT_FALSE(shape->isKindOf(TestSquare::desc()));
    EXPECT_EQ(TestShape::cast(square.get()), square.get());
    EXPECT_EQ(TestSquare::cast(shape.get()), nullptr);
    EXPECT_EQ(TestSquare::cast(nullptr), nullptr);
    EXPECT_EQ(TestEdit::desc()->create(), nullptr);  // no pseudo-constructor
}

TEST_F(RxClassTest, CloneCopiesThroughCopyFrom) {
    TestShape shape;
    // A fresh TestShape has 0 sides, so finding 5 in the clone shows that copyFrom ran.
    shape.sides = 5;
    std::unique_ptr<AcRxObject> copy(shape.clone());
    ASSERT_NE(TestShape::cast(copy.get()), nullptr);
    EXPECT_EQ(TestShape::cast(copy.get())->sides, 5);
}

TEST_F(RxClassTest, SecondInitWithSameDescriptorRegistersNothing) {
    AcRxClass* before = TestShape::desc();
    const int entries = acrxClassDictionary->numEntries();
    TestShape::rxInit();
    EXPECT_EQ(TestShape::desc(), before);
    EXPECT_EQ(acrxClassDictionary->numEntries(), entries);
}

TEST_F(RxClassTest, AnotherDescriptorUnderTheNameAborts) {
    // The statement runs in a child process, so removing and replacing the dictionary entry there
    // does not disturb this one. TestShape still holds its first descriptor when rxInit finds a
    // different one under its name, and that mismatch aborts.
    EXPECT_DEATH(
        {
            acrxClassDictionary->remove("TestShape");
            newAcRxClass("TestShape", "AcRxObject");
            TestShape::rxInit();
        },
        "Class mismatch");
}

TEST_F(RxClassTest, ProtocolExtensionIsFoundThroughParents) {
    TestEdit editor;
    // addX returns the extension it displaces, here none. The editor lives on the stack, so it has
    // to be detached with delX before the test ends.
    EXPECT_EQ(TestShape::desc()->addX(TestEdit::desc(), &editor), nullptr);
    TestSquare square;
    // The lookup starts at the object's class and climbs: TestSquare has nothing, TestShape has
    // the editor. getX below looks at the one class only.
    EXPECT_EQ(square.x(TestEdit::desc()), &editor);
    EXPECT_EQ(TestSquare::desc()->getX(TestEdit::desc()), nullptr);  // not on the class itself
    EXPECT_EQ(TestShape::desc()->delX(TestEdit::desc()), &editor);
    EXPECT_EQ(square.x(TestEdit::desc()), nullptr);
}

TEST(RxDictionaryTest, IteratesInInsertionOrderAndHandsBackRemovedEntries) {
    AcRxDictionary dictionary;
    // The entries are stack objects, so the dictionary must not delete them.
    AcRxObject a, b, c;
    dictionary.atPut("zeta", &a);
    dictionary.atPut("alpha", &b);
    dictionary.atPut("mid", &c);
    EXPECT_EQ(dictionary.remove("alpha"), &b);
    EXPECT_EQ(dictionary.remove("alpha"), nullptr);
    std::unique_ptr<AcRxDictionaryIterator> it(dictionary.newIterator());
    std::string keys;
    for (; !it->done(); it->next()) keys += std::string(it->key()) + ";";
    // Sorted keys would give "mid;zeta;", so this string shows insertion order, with no gap where
    // "alpha" was removed.
    EXPECT_EQ(keys, "zeta;mid;");
}

TEST(RxDictionaryTest, SystemRegistryHoldsTheNamedDictionariesAndServices) {
    EXPECT_EQ(acrxSysRegistry()->at(ACRX_CLASS_DICTIONARY), acrxClassDictionary);
    EXPECT_NE(acrxSysRegistry()->at("DynamicLinker"), nullptr);

    AcRxObject* service = acrxRegisterService("TestApp_DBXSERVICE");
    // Registering the same name again returns the existing object instead of a second one.
    EXPECT_EQ(acrxRegisterService("TestApp_DBXSERVICE"), service);
    auto* services = AcRxDictionary::cast(acrxSysRegistry()->at("ServiceDictionary"));
    ASSERT_NE(services, nullptr);
    // remove hands the object back without deleting it, which leaves the test to do so.
    EXPECT_EQ(services->remove("TestApp_DBXSERVICE"), service);
    EXPECT_FALSE(acrxServiceIsRegistered("TestApp_DBXSERVICE"));
    delete service;
}

}  // namespace
