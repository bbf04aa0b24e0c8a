// Seeds for the digest list harness: a list as a save leaves it (a comment, the file and
// its back-up), the same with the list's own digest on its last line, one with a write
// under way, and one whose digest is upper case.
#include <cctype>
#include <string>

#include "PvProjectStore/FileDigests.h"
#include "fuzz_support.h"

namespace {

// The SHA-256 of "x", the bytes the harness puts in the file.
constexpr const char* kDigestOfX = "2d711642b726b04401627ca9fbac32f5c8530fb1903cc4db02258717921a4881";
// The header of a list the project writes.
constexpr const char* kHeader =
    "# SHA-256 of this project's files as the program last wrote them; check with: sha256sum -c "
    "PvProjectFiles.sha256\n";
// The SHA-256 of that header and the two lines of "saved.sha256".
constexpr const char* kDigestOfSavedList = "ec982622d2298c3b5bb2683512e7294d0d1c908a70d7e41bb0fef2758bbb49e8";

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const std::string digest = kDigestOfX;
    pv::fuzz::WriteBytes(folder + "/saved.sha256", "# SHA-256 of this project's files\n" + digest + "  frame.pvs\n" +
                                                       digest + "  frame_back_op.pvsbak\n");
    pv::fuzz::WriteBytes(folder + "/checked.sha256", kHeader + digest + "  frame.pvs\n" + digest +
                                                         "  frame_back_op.pvsbak\n# list " + kDigestOfSavedList + "\n");
    pv::fuzz::WriteBytes(folder + "/writing.sha256",
                         "# writing " + digest + "  frame.pvs\n" + digest + "  result.gr\n");
    std::string upper = digest;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    pv::fuzz::WriteBytes(folder + "/upper-case.sha256", upper + "  frame.pvs\r\n");
    return 0;
}
