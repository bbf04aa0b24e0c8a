// The calculation rules ("SysDefRule.xml") decide which quantities every bill holds, and
// their format has no check of its own: whoever reads a project's rules file (the open,
// a read again after the item settings were cancelled, the report program) takes its
// bytes only when the project's digest list does not call them damaged.

#include "PvProjectStore/FileDigests.h"
#include "PvRuleStore/PvRuleStore.h"

namespace {

bool RulesUndamaged(const CString& path, std::string_view bytes, CString& reason) {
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
