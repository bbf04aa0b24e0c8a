/*
 * Keeps the registered commands in the order they were added and finds them by group or by typed
 * name. The stack owns each command object; lookups hand out plain pointers, which end with
 * removeGroup for that group. A later registration wins over an earlier one of the same name, so
 * the order of the list matters.
 */
#include "aced/command_stack.h"

#include <algorithm>

#include "text_util.h"

AcEdCommandStack& AcEdCommandStack::instance() {
    static AcEdCommandStack stack;
    return stack;
}

Acad::ErrorStatus AcEdCommandStack::addCommand(const ACHAR* groupName, const ACHAR* globalName, const ACHAR* localName,
                                               Adesk::Int32 commandFlags, AcRxFunctionPtr function, AcEdUIContext*, int,
                                               AcRxResourceInstance*, AcEdCommand** result) {
    if (groupName == nullptr || globalName == nullptr || *globalName == '\0' || function == nullptr)
        return Acad::eInvalidInput;
    // The same global name may exist in two groups; only a repeat within one group is refused, and
    // case makes no difference.
    for (const auto& command : commands_) {
        if (aced::equalNoCase(command->group_, groupName) && aced::equalNoCase(command->global_, globalName))
            return Acad::eDuplicateKey;
    }
    auto command = std::make_unique<AcEdCommand>();
    command->group_ = groupName;
    command->global_ = globalName;
    // Without a local name the global one stands in, so a lookup by local name still finds the
    // command.
    command->local_ = localName != nullptr && *localName != '\0' ? localName : globalName;
    command->flags_ = commandFlags;
    command->function_ = function;
    // The caller's pointer is only borrowed, and must be taken before the move below empties the
    // unique_ptr.
    if (result != nullptr) *result = command.get();
    commands_.push_back(std::move(command));
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const ACHAR* groupName) {
    const auto removed =
        std::erase_if(commands_, [&](const auto& command) { return aced::equalNoCase(command->group_, groupName); });
    return removed > 0 ? Acad::eOk : Acad::eKeyNotFound;
}

const AcEdCommand* AcEdCommandStack::lookupCmd(const ACHAR* name) const {
    if (name == nullptr) return nullptr;
    std::string_view typed(name);
    // "." asks for the built-in command even when redefined; there is one of each here.
    bool global = false;
    // Prefixes may come in either order and number: "_.LINE" and "._LINE" both leave "LINE" with
    // global set, while ".LINE" leaves global false.
    while (!typed.empty() && (typed.front() == '.' || typed.front() == '_')) {
        if (typed.front() == '_') global = true;
        typed.remove_prefix(1);
    }
    if (typed.empty()) return nullptr;
    // Searches from the newest registration back, so a group loaded later can take over a name.
    auto latest = [&](auto matches) -> const AcEdCommand* {
        for (auto it = commands_.rbegin(); it != commands_.rend(); ++it)
            if (matches(**it)) return it->get();
        return nullptr;
    };
    // Global names are stored with or without their underscore.
    auto globalMatch = [&](const AcEdCommand& c) {
        std::string_view stored(c.global_);
        if (!stored.empty() && stored.front() == '_') stored.remove_prefix(1);
        return aced::equalNoCase(stored, typed);
    };
    // A plain name tries the local names first and falls back to the global ones; an underscore
    // skips the local names altogether.
    if (!global) {
        if (const AcEdCommand* c = latest([&](const AcEdCommand& c) { return aced::equalNoCase(c.local_, typed); }))
            return c;
    }
    return latest(globalMatch);
}

std::vector<const AcEdCommand*> AcEdCommandStack::groupCommands(const ACHAR* groupName) const {
    std::vector<const AcEdCommand*> result;
    for (const auto& command : commands_)
        if (aced::equalNoCase(command->group_, groupName)) result.push_back(command.get());
    return result;
}
