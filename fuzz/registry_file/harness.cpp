// Registry files: what parses serializes to a text that parses to the same hive, and a
// value set in it reads back.
#include <cstdint>
#include <string>
#include <variant>

#include "fuzz_support.h"
#include "registry_hive.h"

// Input that does not parse ends the run quietly; a hive that parses goes through Serialize and
// Parse twice, first as read, then with a key and value added to the reread copy.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using pv::win32::RegistryHive;
    std::string error;
    std::optional<RegistryHive> hive = RegistryHive::Parse(pv::fuzz::AsText(data, size), error);
    if (!hive) return 0;
    const std::string written = hive->Serialize("fuzz");

    std::optional<RegistryHive> reread = RegistryHive::Parse(written, error);
    pv::fuzz::Require(reread.has_value(), "a written hive parses: " + error);
    pv::fuzz::RequireSame(written, reread->Serialize("fuzz"), "a written hive reads back the same");

    bool created = false;
    // The quotes, line feed, backslash, carriage return and tab must all survive being written and
    // parsed.
    reread->Create("Software\\fuzz\\\xE9\x92\xA2", created).SetValue("a \"quoted\"\n name", std::string("x\\y\r\t"));
    std::optional<RegistryHive> changed = RegistryHive::Parse(reread->Serialize("fuzz"), error);
    pv::fuzz::Require(changed.has_value(), "a changed hive parses: " + error);
    // Looked up in another letter case than it was created with: names must match whatever their
    // ASCII case, the data exactly.
    const pv::win32::RegistryKey* key = changed->Find("software\\FUZZ\\\xE9\x92\xA2");
    pv::fuzz::Require(key != nullptr, "a created key reads back");
    const pv::win32::RegistryValue* value = key->FindValue("A \"QUOTED\"\n NAME");
    pv::fuzz::Require(value != nullptr && value->data == pv::win32::RegistryData(std::string("x\\y\r\t")),
                      "a set value reads back");
    return 0;
}
