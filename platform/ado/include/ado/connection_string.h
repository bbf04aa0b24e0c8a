#pragma once
// OLE DB connection strings ("Provider=...;Data Source=..."): key=value pairs
// separated by ";". Keys are compared without regard to ASCII case and blanks
// around them are ignored; a value may be enclosed in double or single quotes,
// a doubled quote inside standing for one, so that it may hold ";" or blanks.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pv::ado {

class ConnectionString {
public:
    // Splits the text into its pairs; nullopt (with the reason in error) when a
    // pair has no "=", a key is empty or a quoted value is not closed.
    static std::optional<ConnectionString> Parse(std::string_view text, std::string& error);

    // The value of the last pair with that key; nullopt when there is none.
    std::optional<std::string> Get(std::string_view key) const;

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

// A value written so that Parse gives it back unchanged whatever it holds: in
// double quotes, with each double quote inside doubled.
std::string QuoteConnectionValue(std::string_view value);

}  // namespace pv::ado
