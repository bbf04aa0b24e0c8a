#pragma once
// The window's command objects, registered by name and id with the frame's command
// manager. Menus, the frame's command ranges and the configurable toolbars all reach a
// command through the manager; an unknown id or name does nothing and has no caption.

#include <map>
#include <memory>
#include <string>

#include "mfc/cmd_ui.h"
#include "mfc/cstring.h"
#include "win32/types.h"

namespace memberbrowser {

class IPVSSCmd {
public:
    virtual ~IPVSSCmd() = default;
    virtual CString GetName() const = 0;
    virtual int GetId() const = 0;
    virtual void Execute() = 0;
    virtual bool HasId() const { return true; }
    // Sets the enabled state; a command that does not override it stays enabled.
    virtual void UpdateUI(CCmdUI* /*cmdUI*/) {}
    virtual CString GetCaption() const = 0;
};

class CCmdMng {
public:
    // Takes ownership; a second command of a registered name or id is refused (false).
    bool Register(std::unique_ptr<IPVSSCmd> command);
    CString GetNameById(UINT id) const;
    void Execute(UINT id);
    void UpdateUI(CCmdUI* cmdUI);
    CString GetCaption(UINT id) const;
    // The id of the named command; 0 when there is none.
    UINT Find(const CString& name) const;
    // The command of a name or of an id written in digits; null when there is none.
    IPVSSCmd* Lookup(const CString& nameOrId) const;

private:
    IPVSSCmd* ById(UINT id) const;

    std::map<std::string, std::unique_ptr<IPVSSCmd>> byName_;
    std::map<UINT, std::string> namesById_;
};

}  // namespace memberbrowser
