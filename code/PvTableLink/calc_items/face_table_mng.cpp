// The process-wide cache of calculation-item tables.
//
// Rebuilding a cached text replaces the table in the cache but does not delete
// the old one: outside modules hold table pointers across calls, so every table
// handed out lives until Clear or the library's unload.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PvTableLink/CalItemTable.h"

namespace {

struct TableCache {
    std::map<std::string, std::unique_ptr<CCalItemTable>> byKey;
    std::vector<std::unique_ptr<CCalItemTable>> replaced;
};

TableCache& Cache() {
    static TableCache cache;
    return cache;
}

std::string KeyOf(const CString& path) { return "\\" + path.str(); }

// The attribute paths of a comma list; empty parts name nothing and are left out
// (an empty part would otherwise open the whole store).
std::vector<CString> PathParts(const CString& text) {
    std::vector<CString> parts;
    std::string part;
    for (const char ch : text.str()) {
        if (ch != ',') {
            part += ch;
            continue;
        }
        if (!part.empty()) parts.emplace_back(part);
        part.clear();
    }
    if (!part.empty()) parts.emplace_back(part);
    return parts;
}

}  // namespace

CCalItemTable* CFaceTableMng::GetTableByPath(const CString& path, const CString&) {
    const auto found = Cache().byKey.find(KeyOf(path));
    return found == Cache().byKey.end() ? nullptr : found->second.get();
}

CCalItemTable* CFaceTableMng::AddTableByPath(const CString& path, const CString&) {
    const std::vector<CString> parts = PathParts(path);
    if (parts.empty()) return nullptr;
    auto table = std::make_unique<CCalItemTable>();
    bool first = true;
    for (const CString& part : parts) {
        table->Open("\\" + part, first);
        first = false;
    }
    std::unique_ptr<CCalItemTable>& slot = Cache().byKey[KeyOf(path)];
    if (slot) Cache().replaced.push_back(std::move(slot));
    slot = std::move(table);
    return slot.get();
}

CCalItemTable* CFaceTableMng::AutoGetTable(const CString& path, const CString& unused) {
    CCalItemTable* table = GetTableByPath(path, unused);
    return table ? table : AddTableByPath(path, unused);
}

void CFaceTableMng::Clear() {
    Cache().byKey.clear();
    Cache().replaced.clear();
}
