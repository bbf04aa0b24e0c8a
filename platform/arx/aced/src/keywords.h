#pragma once
// How an answer names a keyword of a prompt's keyword list.

#include <optional>
#include <string>
#include <vector>

namespace aced {

// The keyword the answer names: the whole keyword, or a leading part at least as long
// as its leading capitals ("Handle" answers to "H", "ha", "HANDLE"); case does not
// count, and a "_" before the answer (the global form) is accepted. Exact names win
// over leading parts. Null when none matches.
const std::string* matchKeyword(const std::vector<std::string>& keywords, std::string answer);

// An entity pick's answer under the pending acedInitGet (which it takes): RTCAN, RTNONE,
// RTKWORD for a keyword of its list, 0 when the answer is to be read as a pick.
int entSelAnswer(const std::optional<std::string>& line);

}  // namespace aced
