// The project folder's digest list: any list text is read without harm and left as it
// was by a check, and a file whose digest is dropped is unlisted afterwards, whatever
// else the list holds, unless the list fails its own check: then it is left as it was.
#include <cstdint>
#include <string>

#include "PvProjectStore/FileDigests.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = pv::fuzz::AsText(data, size);
    const std::string list = pv::fuzz::ScratchFile(kFileDigestListName);
    const std::string file = pv::fuzz::ScratchFile("frame.pvs");
    pv::fuzz::WriteBytes(list, input);
    pv::fuzz::WriteBytes(file, "x");

    CheckFileDigest(file.c_str());
    pv::fuzz::RequireSame(input, pv::fuzz::ReadBytes(list), "the list left as it was by a check");

    ForgetFileDigest(file.c_str());
    // A list that fails its own check is never written again: it still cannot vouch
    // for the file, nor call it damaged.
    const FileDigestCheck forgotten = CheckFileDigest(file.c_str());
    if (forgotten != FileDigestCheck::kUnlisted)
        pv::fuzz::Require(forgotten != FileDigestCheck::kDiffers && pv::fuzz::ReadBytes(list) == input,
                          "a forgotten file is unlisted, unless the list fails its own check and stays as it was");
    return 0;
}
