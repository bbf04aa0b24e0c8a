#pragma once
// The project commands (group "PVPROJECT"): PRJNEW, PRJOPEN, PRJSAVE and PRJCLOSE.

namespace pvprojectcmd {

void RegisterProjectCommands();
void RemoveProjectCommands();

}  // namespace pvprojectcmd
