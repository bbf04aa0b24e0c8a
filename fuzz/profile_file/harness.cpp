// Profile (INI) files: a read gives back the file's bytes unchanged, and a write of one
// key keeps every line it does not touch and every other value.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "ini_document.h"

namespace {

using pv::win32::IniDocument;

constexpr std::string_view kSection = "fuzz";
constexpr std::string_view kKey = "k";

// Every value of the document, by section and key, as a reader sees it.
std::vector<std::optional<std::string>> Values(const IniDocument& document) {
    std::vector<std::optional<std::string>> values;
    for (const std::string& section : document.SectionNames()) {
        values.emplace_back(section);
        for (const std::string& key : document.KeyNames(section).value_or(std::vector<std::string>{}))
            values.push_back(document.Value(section, key));
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = pv::fuzz::AsText(data, size);
    IniDocument document = IniDocument::FromBytes(input);
    pv::fuzz::RequireSame(input, document.ToBytes(), "read and written unchanged");

    const bool hadSection = document.KeyNames(kSection).has_value();
    const std::vector<std::optional<std::string>> before = Values(document);
    const std::string value = "v\xE9\x92\xA2";  // ASCII and a Chinese character
    if (!document.CanEncode(value)) return 0;
    document.SetValue(kSection, kKey, value);
    const std::string written = document.ToBytes();

    const IniDocument reread = IniDocument::FromBytes(written);
    pv::fuzz::RequireSame(written, reread.ToBytes(), "a written file reads back unchanged");
    pv::fuzz::Require(reread.Value(kSection, kKey) == value, "the written value reads back");
    if (!hadSection) {
        // The new section goes at the end: everything before it stays byte for byte
        // (a last line without a line end gains one).
        pv::fuzz::Require(written.compare(0, input.size(), input) == 0 ||
                              written.compare(0, input.size() - 1, input.substr(0, input.size() - 1)) == 0,
                          "the lines before a new section are kept");
        std::vector<std::optional<std::string>> after = Values(reread);
        after.resize(after.size() - 2);  // the new section and its key
        pv::fuzz::Require(after == before, "every other value is kept");
    }
    return 0;
}
