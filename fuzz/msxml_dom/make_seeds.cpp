// Seeds for the DOM harness: documents saved by the XML object store (the writer of the
// project's XML files), each after a line with an XPath expression of the kind the code
// selects with, and one converted to code page 936 under a declaration that says so, as
// older files are.
#include <string>

#include "XmlNodeStore/XmlNodeStore.h"
#include "fuzz_support.h"
#include "fuzz_xml_store.h"
#include "win32/codepage.h"

namespace {

// A small project-like tree: a root with attributes, nested composites, items with
// values, texts that need escaping.
std::string SavedDocument() {
    CXMLComposite root;
    root.SetNodeName("工程数据");
    root.SetAttText("Version", "16");
    root.SetAttText("version", "second spelling");
    auto* floors = pv::fuzz::NewXmlNode<CXMLComposite>("楼层表", "1");
    auto* floor = pv::fuzz::NewXmlNode<CXMLBase>("楼层", "1");
    floor->SetAttText("名称", "1");
    floor->SetAttText("备注", "a < b & \"c\"");
    floors->Add(floor);
    root.Add(floors);
    auto* component = pv::fuzz::NewXmlNode<CXMLComposite>("构件", "2");
    component->SetAttText("typeID", "12");
    auto* attribute = pv::fuzz::NewXmlNode<CXMLBase>("attribute", "1");
    attribute->SetItemVal("Q345");
    component->Add(attribute);
    root.Add(component);
    CTopXML document(&root);
    const std::string path = pv::fuzz::ScratchFile("saved.xml");
    pv::fuzz::Require(document.SaveXMLData(path.c_str()), "the store saves the document");
    return pv::fuzz::ReadBytes(path);
}

void Write(const std::string& folder, const char* name, const std::string& xpath, const std::string& document) {
    pv::fuzz::WriteBytes(folder + "/" + name, xpath + "\n" + document);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    pv::fuzz::Require(at != std::string::npos, "the document has " + from);
    return text.replace(at, from.size(), to);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const std::string saved = SavedDocument();
    Write(folder, "project-root.xml", "工程数据", saved);
    Write(folder, "attribute-of-components.xml", "//*[@typeID]/attribute", saved);
    Write(folder, "attribute-values.xml", "/工程数据/*/@*", saved);
    const std::string gbk = Replaced(pv::codepage::Utf8ToGbk(saved), "encoding=\"UTF-8\"", "encoding=\"GB2312\"");
    Write(folder, "code-page-936.xml", "descendant::楼层[1]", gbk);
    return 0;
}
