/*
 * Keeps the process's one set of calculation rules behind static calls. InitXMLData fills the
 * store from a file, the calls that use or edit the rules reach it through Loaded, and edits stay
 * in memory until Save. Loaded reads the file again after a Close, so a getter may touch the disk.
 * The store has no lock, so calls need to come from one thread at a time.
 */
#include <cstring>

#include "PvRuleStore/PvRuleStore.h"
#include "ShareFacts/ComData.h"
#include "win32/file_io.h"
#include "win32/paths.h"
#include "win32/xml_text.h"

namespace {

using pv::rules::RuleFile;

// After a failed read, loaded is true and readWhole false: the bad file is not tried again on each
// call, only after a Close or a new InitXMLData.
struct RuleStore {
    CString path;  // the file read last
    bool readWhole = false;  // only a file read whole is written back
    bool loaded = false;  // false after Close: the next call reads the file again
    CString error;
    RuleFile rules;
    unsigned long long revision = 1;  // counted on by every change of `rules`
};

RuleStore& Store() {
    static RuleStore store;
    return store;
}

// Returns the slot itself, so SetFileCheck can assign through it; null means that no check is
// installed.
CFaceSysRule::FileCheck& Check() {
    static CFaceSysRule::FileCheck check = nullptr;
    return check;
}

bool ReadRules(const CString& path, RuleFile& rules, CString& error) {
    const pv::win32::FileContents contents =
        pv::win32::ReadWholeFile(pv::path::ToNative(path.GetString()), pv::codepage::kMaxXmlFileBytes);
    if (!contents.exists || contents.error != 0) {
        error = contents.exists ? contents.Problem().c_str() : "文件不存在";
        return false;
    }
    // The check sees the bytes as they were read; ParseRuleFile afterwards decodes a copy of its
    // own.
    if (Check() && !Check()(path, contents.bytes, error)) return false;
    std::string reason;
    if (!pv::rules::ParseRuleFile(contents.bytes, rules, reason)) {
        error = reason.c_str();
        return false;
    }
    return true;
}

// The rules held, read again from the file when a Close dropped them.
RuleStore& Loaded() {
    RuleStore& store = Store();
    // An empty path means there is no file to read again. A failed read needs no handling here, as
    // it leaves empty rules and the reason in the store.
    if (!store.loaded && !store.path.IsEmpty()) CFaceSysRule::InitXMLData(store.path);
    return store;
}

}  // namespace

bool CFaceSysRule::InitXMLData(const CString& path) {
    RuleStore& store = Store();
    store.path = path;
    store.loaded = true;
    // Counted even when the read then fails, because the old rules are gone either way.
    ++store.revision;
    store.rules = RuleFile();
    store.error.Empty();
    store.readWhole = ReadRules(path, store.rules, store.error);
    if (!store.readWhole) store.rules = RuleFile();
    return store.readWhole;
}

// Asks the store directly, so it causes no read. A Close and the reload after it count separately:
// 2 becomes 3 at the Close and 4 at the next call that needs the rules.
unsigned long long CFaceSysRule::Revision() { return Store().revision; }

bool CFaceSysRule::IsReadWhole() { return Loaded().readWhole; }

void CFaceSysRule::SetFileCheck(FileCheck check) { Check() = check; }

CString CFaceSysRule::GetFileName() { return Store().path; }

CString CFaceSysRule::GetLastError() { return Store().error; }

bool CFaceSysRule::GetCalItemsSet(CString kindPath, CStringArray& pairs, CStringArray& other) {
    pairs.RemoveAll();
    other.RemoveAll();
    const pv::rules::KindItemSet* kind = Loaded().rules.FindKind(kindPath);
    if (!kind) return false;
    for (const CString& text : kind->pairs) pairs.Add(text);
    return true;
}

// The record belongs to the store: the pointer ends with the next InitXMLData, Close or reload,
// but survives items being added.
const RuleCodeStruct* CFaceSysRule::AutoGetRuleInfo(const CString& itemName) {
    return Loaded().rules.FindItem(itemName);
}

bool CFaceSysRule::SetCalItemsSet(const CString& kindPath, const CStringArray& pairs) {
    std::vector<CString> texts;
    for (INT_PTR i = 0; i < pairs.GetSize(); ++i) texts.push_back(pairs[i]);
    std::string reason;
    // Comes before the check, because a reload resets the error and would wipe the reason for a
    // refusal.
    RuleStore& store = Loaded();
    if (!pv::rules::IsValidItemSet(kindPath, texts, reason)) {
        store.error = reason.c_str();
        return false;
    }
    if (pv::rules::KindItemSet* kind = store.rules.FindKind(kindPath))
        kind->pairs = std::move(texts);
    else
        store.rules.kinds.push_back({kindPath, std::move(texts)});
    ++store.revision;
    return true;
}

bool CFaceSysRule::SetCalItemsBySys() {
    RuleStore& store = Loaded();
    const CString sysFolder = CComData::GetComParSysDir();
    RuleFile system;
    CString error;
    if (sysFolder.IsEmpty() ||
        !ReadRules(pv::path::Join(sysFolder.GetString(), "rule/SysDefRule.xml").c_str(), system, error)) {
        store.error = sysFolder.IsEmpty() ? CString("没有系统目录") : error;
        return false;
    }
    // Kinds are replaced outright, items merged by name: a project with A and B and a system with
    // B and C end up with A, the project's own B, and C.
    store.rules.kinds = system.kinds;
    // The system's sets name the system's items: items the project lacks come along.
    for (const RuleCodeStruct& item : system.items)
        if (!store.rules.FindItem(item.name)) store.rules.items.push_back(item);
    // Over rules that could not be read nothing read is replaced: the system's rules
    // are whole, and may be saved over the file (the way out of a damaged one).
    if (!store.readWhole && !store.path.IsEmpty()) {
        store.readWhole = true;
        store.error.Empty();
    }
    ++store.revision;
    return true;
}

bool CFaceSysRule::Save() {
    // After a Close the path and readWhole are still set, so without the reload an empty rule set
    // would be written over the file.
    RuleStore& store = Loaded();
    if (store.path.IsEmpty() || !store.readWhole) {
        store.error = "计算规则没有完整读入，不能保存";
        return false;
    }
    const int failure = pv::win32::ReplaceFileAtomically(pv::path::ToNative(store.path.GetString()),
                                                         pv::rules::WriteRuleFile(store.rules));
    if (failure != 0) {
        store.error = std::strerror(failure);
        return false;
    }
    return true;
}

// Works on Store, as Loaded might read the file just to drop it again. The path stays, since
// Loaded needs it for the next read.
void CFaceSysRule::Close() {
    RuleStore& store = Store();
    store.rules = RuleFile();
    store.loaded = false;
    ++store.revision;
}
