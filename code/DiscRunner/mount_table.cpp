/*
 * Turns the text of a mount table into the Mount list that RunLauncher searches. Each line is
 * split into fields first and its folder decoded afterwards, since a decoded blank would otherwise
 * cut the folder in two.
 */
#include "mount_table.h"

#include <sstream>

namespace pv::discrunner {

namespace {

bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

}  // namespace

std::string DecodeMountField(std::string_view field) {
    std::string decoded;
    decoded.reserve(field.size());
    for (std::size_t at = 0; at < field.size(); ++at) {
        // The length test keeps all three digits inside the field, so a cut-off escape such as
        // "\04" at the end is copied as it stands.
        if (field[at] == '\\' && at + 3 < field.size() && IsOctalDigit(field[at + 1]) && IsOctalDigit(field[at + 2]) &&
            IsOctalDigit(field[at + 3])) {
            // Each octal digit gives three bits: "\040" becomes 0 + (4 << 3) + 0 = 32, a blank.
            decoded +=
                static_cast<char>(((field[at + 1] - '0') << 6) | ((field[at + 2] - '0') << 3) | (field[at + 3] - '0'));
            at += 3;
            continue;
        }
        decoded += field[at];
    }
    return decoded;
}

// Names are matched exactly, and an unlisted one becomes Other, which RunLauncher passes over as
// it does every kind but CdRom.
MountKind KindOfFileSystem(const std::string& type) {
    if (type == "iso9660" || type == "udf") return MountKind::CdRom;
    if (type == "nfs" || type == "nfs4" || type == "cifs" || type == "smb3" || type == "sshfs")
        return MountKind::Network;
    if (type == "ext4" || type == "ext3" || type == "ext2" || type == "xfs" || type == "btrfs" || type == "vfat" ||
        type == "exfat" || type == "ntfs" || type == "ntfs3")
        return MountKind::Disk;
    return MountKind::Other;
}

std::vector<Mount> ReadMountTable(std::istream& table) {
    std::vector<Mount> mounts;
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string device, folder, type;
        if (!(fields >> device >> folder >> type)) continue;
        // Trailing slashes go because kSetupRelative begins with one.
        std::string path = DecodeMountField(folder);
        while (!path.empty() && path.back() == '/') path.pop_back();
        mounts.push_back({path, KindOfFileSystem(type)});
    }
    return mounts;
}

}  // namespace pv::discrunner
