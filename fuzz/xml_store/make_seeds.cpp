// Seeds for the XML object store harness, saved by the store itself: a small project
// tree with indexes, item values and a data list (names that need coding among them),
// and a root whose name cannot stand as an element name.
#include <string>

#include "XmlNodeStore/XmlNodeStore.h"
#include "fuzz_support.h"
#include "fuzz_xml_store.h"

namespace {

void Save(CTopXML& document, const std::string& path) {
    pv::fuzz::Require(document.SaveXMLData(path.c_str()), "cannot save " + path);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);

    CXMLComposite root;
    root.SetNodeName("工程数据");
    root.SetAttText("Version", "7");
    auto* steel = pv::fuzz::NewXmlNode<CXMLComposite>("钢结构", "1");
    auto* beam = pv::fuzz::NewXmlNode<CXMLBase>("主梁", "");
    beam->SetItemName("构件");
    beam->SetItemVal("GL-1");
    CStringArray list;
    for (const char* text :
         {"材质", "Q345", "长度", "6000.5", "a b", "coded name", "classtype", "reserved name", "材质", "repeated"})
        list.Add(text);
    beam->SetDataList(list);
    steel->Add(beam);
    steel->Add(pv::fuzz::NewXmlNode<CXMLBase>("次梁", ""));
    root.Add(steel);
    root.Add(pv::fuzz::NewXmlNode<CXMLComposite>("建筑", "3"));
    CTopXML document(&root);
    Save(document, folder + "/project.xml");

    CXMLComposite small;
    small.SetNodeName("xml-start is not a plain name");
    small.Add(pv::fuzz::NewXmlNode<CXMLBase>("leaf", "1"));
    CTopXML smallDocument(&small);
    Save(smallDocument, folder + "/fallback-names.xml");
    return 0;
}
