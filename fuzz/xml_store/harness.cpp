// XML object store documents: a document that reads saves to a file that reads back and
// saves to the same bytes. The libraries that register node classes are linked, so their
// classes read and write their own members.
#include <cstdint>
#include <memory>

#include "fuzz_support.h"
#include "fuzz_xml_store.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pv::fuzz::CheckXmlDocumentRoundTrip(data, size, [] { return std::make_unique<CXMLComposite>(); });
    return 0;
}
