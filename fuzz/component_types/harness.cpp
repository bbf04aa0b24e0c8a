// The component-type registry file (ComponentType.xml), read by the registry and, as a
// reference, through the DOM layer: a file the DOM reads reads as a registry exactly when
// the DOM finds its "ComponentType" element, the registry lists the "Class" elements as
// (name, guid, large) triples in order, and each "Key" element's key finds the class of
// the first element with that key, its path the key of the first element with that path.
// The registry, like the object store, passes over processing instructions and comments
// that the DOM reads and so may refuse: a file the DOM refuses is only read.
#include <cstdint>
#include <optional>
#include <string>

#include "PartTypeReg/CompTypeMng.h"
#include "fuzz_support.h"
#include "msxml/msxml.h"

namespace {

std::string Attribute(const MSXML2::IXMLDOMNodePtr& node, const char* name) {
    const auto element = std::dynamic_pointer_cast<MSXML2::IXMLDOMElement>(node);
    return element ? element->getAttribute(name).value_or(std::string()) : std::string();
}

// The first element of the list whose attribute `match` is `value`; null when none.
MSXML2::IXMLDOMNodePtr FirstWith(const MSXML2::IXMLDOMNodeListPtr& list, const char* match, const std::string& value) {
    for (long at = 0; at < list->length(); ++at)
        if (Attribute(list->item(at), match) == value) return list->item(at);
    return nullptr;
}

void CheckClasses(const IComponetTypeManger& registry, const MSXML2::IXMLDOMNodePtr& root) {
    const MSXML2::IXMLDOMNodeListPtr classes = root->selectNodes("Class");
    CStringArray triples;
    registry.GetComTypeTriples(triples);
    pv::fuzz::Require(triples.GetSize() == 3 * classes->length(), "a triple for each class");
    for (long at = 0; at < classes->length(); ++at) {
        const MSXML2::IXMLDOMNodePtr node = classes->item(at);
        pv::fuzz::RequireSame(Attribute(node, "name"), triples[3 * at].view(), "a class's name");
        pv::fuzz::RequireSame(Attribute(node, "guid"), triples[3 * at + 1].view(), "a class's guid");
        pv::fuzz::RequireSame(Attribute(node, "large"), triples[3 * at + 2].view(), "a class's large class");
    }
}

void CheckKeys(const IComponetTypeManger& registry, const MSXML2::IXMLDOMNodePtr& root) {
    const MSXML2::IXMLDOMNodeListPtr keys = root->selectNodes("Key");
    for (long at = 0; at < keys->length(); ++at) {
        const std::string key = Attribute(keys->item(at), "key");
        const std::string path = Attribute(keys->item(at), "path");
        pv::fuzz::RequireSame(Attribute(FirstWith(keys, "key", key), "class"),
                              registry.GetComTypeGUIDByKey(key.c_str()).view(), "the class of a key");
        pv::fuzz::RequireSame(Attribute(FirstWith(keys, "path", path), "key"),
                              registry.GetComKeyByAttPath(path.c_str()).view(), "the key of a path");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = pv::fuzz::ScratchFile("ComponentType.xml");
    pv::fuzz::WriteBytes(file, pv::fuzz::AsText(data, size));
    // Naming no file first makes the next read a new one.
    ICompTypeMngFactory::SetComTypeMangerXmlFile(nullptr);
    ICompTypeMngFactory::SetComTypeMangerXmlFile(file.c_str());
    const IComponetTypeManger* registry = ICompTypeMngFactory::getPtrComTypeManger();

    const MSXML2::IXMLDOMDocumentPtr document = MSXML2::CreateDOMDocument();
    if (!document->load(file)) return 0;
    const MSXML2::IXMLDOMNodePtr root = document->selectSingleNode("ComponentType");
    pv::fuzz::Require((registry != nullptr) == (root != nullptr),
                      "the registry reads a file exactly when it has a ComponentType element");
    if (!registry) return 0;
    CheckClasses(*registry, root);
    CheckKeys(*registry, root);
    return 0;
}
