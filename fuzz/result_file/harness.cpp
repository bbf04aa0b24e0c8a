// Component tree files ("result.gr"): a tree that reads (a damaged file is refused,
// never answered as read) writes a file that reads back and writes the same bytes.
#include <cstdint>
#include <string>

#include "MemberModel/FaceUser.h"
#include "ShareFacts/ComData.h"
#include "fuzz_support.h"

namespace {

// The project folder's tree file, as the model writes it.
std::string Written() {
    static const std::string file = pv::fuzz::ScratchFile("result.gr");
    pv::fuzz::Require(CFaceUser::WriteResultFile(), "a tree that reads writes");
    return pv::fuzz::ReadBytes(file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    // The scratch folder stands for both: the tree file is the project folder's, and the
    // system folder has no component type list, which reading a tree does not need.
    CComData::SetComParPrjDir(pv::fuzz::ScratchFolder().c_str());
    CComData::SetComParSysDir(pv::fuzz::ScratchFolder().c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string input = pv::fuzz::ScratchFile("input.gr");
    static const std::string copy = pv::fuzz::ScratchFile("copy.gr");
    pv::fuzz::WriteBytes(input, pv::fuzz::AsText(data, size));
    CFaceUser::Clear();
    if (!CFaceUser::OpenResultFile(input.c_str())) {
        CFaceUser::Clear();
        return 0;
    }
    const std::string first = Written();
    pv::fuzz::WriteBytes(copy, first);
    CFaceUser::Clear();
    pv::fuzz::Require(CFaceUser::OpenResultFile(copy.c_str()), "a written tree reads back");
    pv::fuzz::RequireSame(first, Written(), "a tree read back writes the same bytes");
    CFaceUser::Clear();
    return 0;
}
