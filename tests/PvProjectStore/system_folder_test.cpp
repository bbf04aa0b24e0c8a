#include "PvProfiles/SteelSecMgr.h"
#include "PvProjectStore/PvProjectStore.h"
#include "XmlNodeStore/XmlNodeStore.h"
#include "project_fixture.h"

namespace pv::test {
namespace {

using SystemFolderTest = ProjectTest;

CString AttValue(const CXMLBase& node, const char* key) {
    CStringArray list;
    node.GetDataList(list);
    for (INT_PTR at = 1; at < list.GetSize(); at += 2) {
        const CString& stored = list[at];
        if (stored.Left(stored.Find('@')) == key) return stored.Mid(stored.ReverseFind('@') + 1);
    }
    return CString();
}

void CollectSections(CXMLBase& node, std::vector<std::pair<CString, CString>>& sections) {
    pv::xmlstore::ForEachChild(node, [&](CXMLBase& child) {
        if (child.GetNodeName() == "属性描述" && !AttValue(child, "AM_SectSize").IsEmpty())
            sections.emplace_back(AttValue(child, "AM_SectType"), AttValue(child, "AM_SectSize"));
        CollectSections(child, sections);
    });
}

// Every default section of the system attribute tree is a size of the system catalogue.
TEST_F(SystemFolderTest, DefaultSectionsOfTheComponentKindsAreInTheCatalogue) {
    NewProject();
    CXMLComposite root;
    CTopXML tree(&root);
    ASSERT_TRUE(tree.InitXMLData((SystemFolder() + "/PvSteelSysAtt.xml").c_str()));
    std::vector<std::pair<CString, CString>> sections;
    CollectSections(root, sections);
    EXPECT_GE(sections.size(), 15u);
    for (const auto& [type, size] : sections) {
        const PvSteelSec* found = nullptr;
        EXPECT_TRUE(PvSteelSecMgr::GetSectionIDFromName(type, size, found)) << type << " " << size;
    }
}

}  // namespace
}  // namespace pv::test
