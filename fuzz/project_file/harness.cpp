// Project files (.pvs) read through the project store's own node classes: the root is
// the project class the store registers, so floors, the project rule, system codes,
// options, version records and view settings read and write their own members. A file
// that reads saves a file that reads back and saves the same bytes.
#include <cstdint>
#include <memory>

#include "PvProjectStore/Project.h"
#include "XmlNodeStore/XmlNodeStore.h"
#include "fuzz_support.h"
#include "fuzz_xml_store.h"

namespace {

// The class the project store registers for its root ("工程数据").
constexpr const char* kProjectRootClass = "1_0";

// A root of the project class, as the project document holds it.
std::unique_ptr<CXMLComposite> NewProjectRoot() {
    CXMLBase* node = pv::xmlstore::CreateByClassIndex(kProjectRootClass);
    auto* root = pv::xmlstore::NodeAs<CXMLComposite>(node);
    pv::fuzz::Require(root != nullptr && node->GetClassIndex() == kProjectRootClass,
                      "the project store registers its root class");
    root->SetNodeName("工程数据");
    return std::unique_ptr<CXMLComposite>(root);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    // Naming the store's facade keeps its library, and so its node classes, linked.
    pv::fuzz::Require(CIProject::GetPrjPath().IsEmpty(), "no project is open");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pv::fuzz::CheckXmlDocumentRoundTrip(data, size, NewProjectRoot);
    return 0;
}
