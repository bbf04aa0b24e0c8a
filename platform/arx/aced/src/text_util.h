#pragma once
// Small text helpers of the editor: ASCII case folding and splitting at blanks.

#include <string>
#include <string_view>
#include <vector>

namespace aced {

std::string upper(std::string_view text);
bool equalNoCase(std::string_view a, std::string_view b);
// The text without blanks at either end.
std::string trim(std::string_view text);
// Words separated by blanks.
std::vector<std::string> splitWords(std::string_view text);
// Parts separated by the character, kept as they are (empty parts included).
std::vector<std::string> splitAt(std::string_view text, char separator);

}  // namespace aced
