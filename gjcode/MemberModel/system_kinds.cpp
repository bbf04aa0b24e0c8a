/*
 * Tells whether the system files behind the component kinds can be used, and words the fault if
 * not. The search first compares each file on disk with its digest, then asks whether the two
 * readers hold their data, and returns the first fault met or nothing. The fault carries a kind
 * and a full path, from which its text and its way out are made on request.
 */
#include "MemberModel/SystemKinds.h"

#include "MemberModel/FaceUser.h"
#include "PartTypeReg/CompTypeMng.h"
#include "PvProjectStore/FileDigests.h"
#include "PvSysStore/SysAtt.h"
#include "ShareFacts/ComData.h"
#include "win32/files.h"
#include "win32/paths.h"

namespace {

// Both names are taken by position, so reordering the array would make a failed reader blame the
// wrong file.
constexpr const char* kComponentTypes = kSystemKindFiles[0];
constexpr const char* kSystemAttributes = kSystemKindFiles[1];

}  // namespace

CString SystemKindsFault::Text() const {
    switch (kind) {
        case Kind::kDamaged: return "系统文件" + path + SystemFileUnfitForProject(FileDigestCheck::kDiffers);
        case Kind::kUnvouched: return "系统文件" + path + SystemFileUnfitForProject(FileDigestCheck::kListDamaged);
        case Kind::kNoList: return "系统文件" + path + SystemFileUnfitForProject(FileDigestCheck::kNoList);
        case Kind::kMissing: return "系统文件" + path + "不存在";
        case Kind::kUnreadable: break;
    }
    return "系统文件" + path + "不能读入";
}

CString SystemKindsFault::WayOut() const {
    // Only the digest kinds have a way out; for a missing or unreadable file the caller gets an
    // empty string.
    return kind == Kind::kMissing || kind == Kind::kUnreadable ? CString()
                                                               : SystemDigestWayOut(CComData::GetComParSysDir());
}

std::optional<SystemKindsFault> FindSystemKindsFault() {
    const CString folder = CComData::GetComParSysDir();
    const auto pathOf = [&folder](const char* name) { return CString(pv::path::Join(folder.view(), name)); };
    CFaceUser2::InitComponentTypeXml();
    // The files as they are now: a reader keeps what it took while its file was sound,
    // but a file damaged since, or one the list can no longer vouch for, is named as soon
    // as it is met.
    for (const char* name : kSystemKindFiles) {
        const FileDigestCheck check = CheckSystemFileDigest(folder, name);
        if (SystemFileUnfitForProject(check).IsEmpty()) continue;
        // Any other unfit result falls to kUnvouched, which Text words as a damaged list.
        const SystemKindsFault::Kind kind = check == FileDigestCheck::kDiffers  ? SystemKindsFault::Kind::kDamaged
                                            : check == FileDigestCheck::kNoList ? SystemKindsFault::Kind::kNoList
                                                                                : SystemKindsFault::Kind::kUnvouched;
        return SystemKindsFault{kind, pathOf(name)};
    }
    const auto unread = [&pathOf](const char* name) {
        const CString path = pathOf(name);
        // Asked only once a reader has come up empty, to tell an absent file from one that is
        // there but was not read.
        return SystemKindsFault{GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES
                                    ? SystemKindsFault::Kind::kMissing
                                    : SystemKindsFault::Kind::kUnreadable,
                                path};
    };
    if (ICompTypeMngFactory::getPtrComTypeManger() == nullptr) return unread(kComponentTypes);
    if (!CISysAtt::IsRead()) return unread(kSystemAttributes);
    return std::nullopt;
}
