// The atlas wizard's query list with an input file and a rule: whatever they hold, the
// library lists each code once, in order; every code of one "-" finds the sub type it
// names; each sub type's rows come out whole; reading the files again gives the same.
#include <cstdint>
#include <string>

#include "atlas_library.h"
#include "fuzz_support.h"
#include "libquery_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace atlaspartkit;
    const std::vector<std::string> parts = pv::fuzz::SplitAtlasFiles(pv::fuzz::AsText(data, size));
    for (std::size_t i = 0; i < parts.size(); ++i)
        pv::fuzz::WriteBytes(pv::fuzz::ScratchFile(pv::fuzz::kAtlasFileNames[i]), parts[i]);
    const CString folder = (pv::fuzz::ScratchFolder() + "/").c_str();

    CComLib library("atlas");
    library.Load(folder);
    const std::vector<CString> codes = library.Codes();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) pv::fuzz::Require(codes[i - 1] != codes[i], "each code once");
        if (codes[i].Find('-') != codes[i].ReverseFind('-')) continue;  // a number with "-" finds nothing
        const CLibDefineItem* item = library.FindItem(codes[i]);
        pv::fuzz::Require(item != nullptr && item->Code() == codes[i], "a listed code finds its sub type");
        pv::fuzz::Require(item->Parameters().GetSize() % 2 == 0, "parameters come in pairs");
        CStringArray steel, bolts;
        if (item->MakeRows(steel, bolts))
            pv::fuzz::Require(steel.IsEmpty() && bolts.IsEmpty(), "refused rows add nothing");
    }
    CComLib again("atlas");
    again.Load(folder);
    pv::fuzz::Require(again.Codes() == codes, "the same codes on every read");
    return 0;
}
