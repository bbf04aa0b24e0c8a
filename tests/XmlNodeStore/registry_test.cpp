// The class-index registry: what IMPLEMENT_XMLCLASS gives a class, and which class
// a document creates when two libraries register the same index.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "XmlNodeStore/XmlNodeStore.h"
#include "temp_dir.h"
#include "test_classes.h"

#define TWIN_NAMESPACE twin_a
#include "twin_module.h"
#undef TWIN_NAMESPACE
#define TWIN_NAMESPACE twin_b
#include "twin_module.h"
#undef TWIN_NAMESPACE

namespace {

using xmltest::CTestFolder;
using xmltest::CTestItem;

TEST(ClassRegistry, GivesEachClassItsIndexFoldTypeAndFactory) {
    CTestFolder folder;
    EXPECT_EQ(folder.GetClassIndex(), "T_1");
    EXPECT_EQ(folder.GetFoldType(), 1);
    EXPECT_EQ(CTestFolder::GetClassType(), &CTestFolder::m_pClassType);
    EXPECT_EQ(CTestFolder::m_pClassType.m_pRuntimeClass, CTestFolder::GetThisClass());
    std::unique_ptr<CXMLBase> made(folder.CreateNew());
    EXPECT_EQ(made->GetRuntimeClass(), CTestFolder::GetThisClass());
    EXPECT_EQ(made->GetItemName(), "文件夹");

    EXPECT_EQ(CTestItem().GetFoldType(), -1);
    EXPECT_EQ(CXMLComposite().GetClassIndex(), "XMLComposite");
    EXPECT_EQ(CXMLBase().GetClassIndex(), "XMLBase");

    EXPECT_EQ(pv::xmlstore::FindClassType("T_2"), &CTestItem::m_pClassType);
    EXPECT_EQ(pv::xmlstore::FindClassType("T_404"), nullptr);
    std::unique_ptr<CXMLBase> stand_in(pv::xmlstore::CreateByClassIndex("T_404"));
    EXPECT_EQ(stand_in->GetRuntimeClass(), RUNTIME_CLASS(CXMLComposite));
}

// Both twin libraries register a CMyComposite of their own under "": a document
// whose root comes from one library gets that library's class, also below nodes
// of classes from elsewhere.
TEST(ClassRegistry, ASharedIndexResolvesToTheClassOfTheDocumentsLibrary) {
    pv::test::TempDir dir;
    struct Case {
        const char* rootIndex;
        const CRuntimeClass* rootClass;
        const CRuntimeClass* expected;
    };
    const Case cases[] = {
        {"twin_a", twin_a::CTwinRoot::GetThisClass(), twin_a::CMyComposite::GetThisClass()},
        {"twin_b", twin_b::CTwinRoot::GetThisClass(), twin_b::CMyComposite::GetThisClass()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rootIndex);
        const std::string path =
            dir.Write(std::string(c.rootIndex) + ".xml",
                      std::string("<root classtype=\"") + c.rootIndex +
                          "\" nodename=\"root\"><a classtype=\"\" nodename=\"a\"/>"
                          "<f classtype=\"T_1\" nodename=\"f\"><b classtype=\"\" nodename=\"b\"/></f></root>");
        const std::unique_ptr<CObject> rootObject(c.rootClass->CreateObject());
        ASSERT_NE(rootObject, nullptr);
        auto* root = static_cast<CXMLComposite*>(rootObject.get());
        CTopXML document(root);
        ASSERT_TRUE(document.InitXMLData(path.c_str()));
        EXPECT_EQ(document.GetNodeItem("a")->GetRuntimeClass(), c.expected);
        EXPECT_EQ(document.GetNodeItem("f\\b")->GetRuntimeClass(), c.expected);
    }

    // Without a document to go by, one of the two, never a stand-in.
    const ClassType* anyTwin = pv::xmlstore::FindClassType("");
    ASSERT_NE(anyTwin, nullptr);
    EXPECT_TRUE(anyTwin == &twin_a::CMyComposite::m_pClassType || anyTwin == &twin_b::CMyComposite::m_pClassType);
}

}  // namespace
