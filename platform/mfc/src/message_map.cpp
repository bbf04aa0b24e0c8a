/*
 * Finds the handler entry for a message by walking a class's map and then its bases, and numbers
 * registered window messages by name.
 */
#include "mfc/message_map.h"

#include <map>
#include <mutex>
#include <string>

#include "mfc/document.h"

const pv::mfc::MessageMap* CCmdTarget::GetThisMessageMap() {
    // The null call marks the end of the entries, where FindMessageEntry stops scanning.
    static const pv::mfc::MessageMapEntry entries[] = {{0, 0, 0, 0, pv::mfc::EntryKind::Message, nullptr}};
    static const pv::mfc::MessageMap map = {nullptr, entries};
    return &map;
}

const pv::mfc::MessageMap* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

namespace pv::mfc {

namespace {
bool Takes(const MessageMapEntry& entry, UINT message, UINT code, UINT id, EntryKind kind) {
    if (entry.message != message || entry.kind != kind) return false;
    // Code and id matter only for commands and notifications.
    if (message != WM_COMMAND && message != WM_NOTIFY) return true;
    if (entry.code != code) return false;
    // Reflected entries belong to the control itself: any id.
    return kind != EntryKind::Message || (id >= entry.firstId && id <= entry.lastId);
}
}  // namespace

const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT message, UINT code, UINT id, EntryKind kind) {
    // The most derived map comes first, so its entry hides a base's entry for the same message.
    for (; map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->call; ++entry) {
            if (Takes(*entry, message, code, id, kind)) return entry;
        }
    }
    return nullptr;
}

UINT RegisterWindowMessageNumber(const char* name) {
    static std::mutex mutex;
    static std::map<std::string, UINT> numbers;
    std::lock_guard lock(mutex);
    const std::string key = name ? name : "";
    // A known name keeps its number; new ones count up, 0xC000 and then 0xC001.
    auto [it, added] = numbers.try_emplace(key, 0xC000u + static_cast<UINT>(numbers.size()));
    return it->second;
}

}  // namespace pv::mfc
