/*
 * Owns the registered commands by name and keeps a second index from id to name. Calls by id go
 * through both maps, and an unknown id does nothing or gives an empty result.
 */
#include "command_manager.h"

#include <cstdlib>

namespace memberbrowser {

// Refuses a null command, a taken name or a taken id; a refused command is destroyed with the
// parameter. One without an id enters the name map only, so ById cannot reach it.
bool CCmdMng::Register(std::unique_ptr<IPVSSCmd> command) {
    if (command == nullptr) return false;
    const std::string name = command->GetName().str();
    const UINT id = static_cast<UINT>(command->GetId());
    if (byName_.count(name) != 0 || (command->HasId() && namesById_.count(id) != 0)) return false;
    if (command->HasId()) namesById_[id] = name;
    byName_[name] = std::move(command);
    return true;
}

IPVSSCmd* CCmdMng::ById(UINT id) const {
    const auto name = namesById_.find(id);
    if (name == namesById_.end()) return nullptr;
    const auto command = byName_.find(name->second);
    return command == byName_.end() ? nullptr : command->second.get();
}

CString CCmdMng::GetNameById(UINT id) const {
    const auto name = namesById_.find(id);
    return name == namesById_.end() ? CString() : CString(name->second.c_str());
}

void CCmdMng::Execute(UINT id) {
    if (IPVSSCmd* command = ById(id)) command->Execute();
}

void CCmdMng::UpdateUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr) return;
    if (IPVSSCmd* command = ById(cmdUI->m_nID)) command->UpdateUI(cmdUI);
}

CString CCmdMng::GetCaption(UINT id) const {
    const IPVSSCmd* command = ById(id);
    return command ? command->GetCaption() : CString();
}

// Returns 0 for an unknown name.
UINT CCmdMng::Find(const CString& name) const {
    const auto command = byName_.find(name.str());
    return command == byName_.end() ? 0 : static_cast<UINT>(command->second->GetId());
}

// Names win over ids: "12" first finds a command of that name, then the one with id 12. Text with
// anything after the digits, like "12a", finds nothing.
IPVSSCmd* CCmdMng::Lookup(const CString& nameOrId) const {
    if (const auto command = byName_.find(nameOrId.str()); command != byName_.end()) return command->second.get();
    const std::string digits = nameOrId.str();
    char* end = nullptr;
    const unsigned long id = std::strtoul(digits.c_str(), &end, 10);
    if (digits.empty() || end == nullptr || *end != '\0') return nullptr;
    return ById(static_cast<UINT>(id));
}

}  // namespace memberbrowser
