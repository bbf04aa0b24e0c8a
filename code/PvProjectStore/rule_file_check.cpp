// The calculation rules ("SysDefRule.xml") decide which quantities every bill holds, and
// their format has no check of its own: whoever reads a project's rules file (the open,
// a read again after the item settings were cancelled, the report program) takes its
// bytes only when the project's digest list does not call them damaged. The system's
// rules, which a project's are restored from (and which the project's list then signs as
// its own), are taken only when the system folder's list vouches for them.

#include <filesystem>

#include "PvProjectStore/FileDigests.h"
#include "PvRuleStore/PvRuleStore.h"
#include "ShareFacts/ComData.h"
#include "win32/paths.h"

namespace {

// The system's rules (restored over a project's) as the system folder's list has them.
constexpr const char* kSystemRules = "rule/SysDefRule.xml";

bool IsSystemRules(const CString& path) {
    const CString folder = CComData::GetComParSysDir();
    if (folder.IsEmpty()) return false;
    const auto native = [](std::string_view text) {
        return std::filesystem::path(pv::path::ToNative(text)).lexically_normal();
    };
    return native(path.view()) == native(pv::path::Join(folder.view(), kSystemRules));
}

bool RulesUndamaged(const CString& path, std::string_view bytes, CString& reason) {
    if (IsSystemRules(path)) {
        const CString folder = CComData::GetComParSysDir();
        reason = SystemFileRefusedReason(CheckSystemFileDigest(folder, kSystemRules, bytes), folder);
        return reason.IsEmpty();
    }
    if (CheckFileDigest(path, bytes) != FileDigestCheck::kDiffers) return true;
    reason = "已损坏，与上次写入时记下的SHA-256校验值不符";
    return false;
}

// The rule store may outlive this library (it is linked below it): the check goes with us.
struct CheckRegistration {
    CheckRegistration() { CFaceSysRule::SetFileCheck(RulesUndamaged); }
    ~CheckRegistration() { CFaceSysRule::SetFileCheck(nullptr); }
    CheckRegistration(const CheckRegistration&) = delete;
    CheckRegistration& operator=(const CheckRegistration&) = delete;
};
const CheckRegistration checkRegistration;

}  // namespace
