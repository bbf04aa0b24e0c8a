#pragma once
// The command stack: commands registered by modules under a group, with a global name
// ("_LINE"), a local name ("LINE") and flags. Names are looked up without regard to
// case; a command registered later under a name hides an earlier one until its group
// is removed.

#include <memory>
#include <string>
#include <vector>

#include "acrx/adesk.h"
#include "acrx/error_status.h"

using AcRxFunctionPtr = void (*)();

// Command flags.
constexpr Adesk::Int32 ACRX_CMD_MODAL = 0x00000000;
constexpr Adesk::Int32 ACRX_CMD_TRANSPARENT = 0x00000001;
constexpr Adesk::Int32 ACRX_CMD_USEPICKSET = 0x00000002;
constexpr Adesk::Int32 ACRX_CMD_REDRAW = 0x00000004;
constexpr Adesk::Int32 ACRX_CMD_NOMULTIPLE = 0x00000008;
constexpr Adesk::Int32 ACRX_CMD_NOTUNDO = 0x00000010;
constexpr Adesk::Int32 ACRX_CMD_SESSION = 0x00200000;

class AcEdUIContext;
class AcRxResourceInstance;

class AcEdCommand {
public:
    const std::string& groupName() const { return group_; }
    const std::string& globalName() const { return global_; }
    const std::string& localName() const { return local_; }
    Adesk::Int32 commandFlags() const { return flags_; }
    bool isTransparent() const { return (flags_ & ACRX_CMD_TRANSPARENT) != 0; }
    AcRxFunctionPtr functionAddr() const { return function_; }

private:
    friend class AcEdCommandStack;
    std::string group_;
    std::string global_;
    std::string local_;
    Adesk::Int32 flags_ = 0;
    AcRxFunctionPtr function_ = nullptr;
};

class AcEdCommandStack {
public:
    static AcEdCommandStack& instance();

    // Registers a command. A second command of the same group and global name is
    // refused (eDuplicateKey); a null function or empty name is eInvalidInput.
    Acad::ErrorStatus addCommand(const ACHAR* groupName, const ACHAR* globalName, const ACHAR* localName,
                                 Adesk::Int32 commandFlags, AcRxFunctionPtr function,
                                 AcEdUIContext* uiContext = nullptr, int functionCode = -1,
                                 AcRxResourceInstance* resourceHandle = nullptr, AcEdCommand** result = nullptr);
    Acad::ErrorStatus removeGroup(const ACHAR* groupName);

    // The command a typed name calls: "_name" looks up global names only, a name
    // without the underscore local names first, then global names. A leading "." or
    // "_." (the undefined-command prefix) is accepted and ignored. Null when none.
    const AcEdCommand* lookupCmd(const ACHAR* name) const;
    // The commands of a group in registration order.
    std::vector<const AcEdCommand*> groupCommands(const ACHAR* groupName) const;

private:
    std::vector<std::unique_ptr<AcEdCommand>> commands_;
};

#define acedRegCmds (&AcEdCommandStack::instance())
