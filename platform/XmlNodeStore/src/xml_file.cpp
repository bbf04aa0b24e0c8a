#include "xml_file.h"

#include <cstring>
#include <string_view>
#include <unordered_set>

#include "win32/file_io.h"
#include "win32/xml_text.h"

namespace pv::xmlstore {
namespace {

// XML allows an attribute name once per element. The parser keeps every copy, and a
// node read from one copy would be written back from another, so such a file is
// refused as malformed. Says which element and attribute, or nothing when all is well.
class RepeatedAttributeFinder : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        std::unordered_set<std::string_view> names;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (names.insert(attribute.name()).second) continue;
            found = "element \"" + std::string(node.name()) + "\" repeats the attribute \"" + attribute.name() +
                    "\" at offset " + std::to_string(node.offset_debug());
            return false;
        }
        return true;
    }
    std::string found;
};

}  // namespace

FileReadResult ReadXmlFile(const std::string& nativePath, pugi::xml_document& document, std::string& error) {
    win32::FileContents file = win32::ReadWholeFile(nativePath);
    if (!file.exists) {
        error = "cannot open " + nativePath + ": " + std::strerror(file.error ? file.error : ENOENT);
        return file.error ? FileReadResult::Failed : FileReadResult::Missing;
    }
    if (file.error) {
        error = "cannot read " + nativePath + ": " + std::strerror(file.error);
        return FileReadResult::Failed;
    }
    if (!codepage::DecodeXmlText(file.bytes, error)) {
        error = nativePath + ": " + error;
        return FileReadResult::Failed;
    }
    const pugi::xml_parse_result parsed =
        document.load_buffer(file.bytes.data(), file.bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        error = nativePath + ": " + codepage::DescribeParseError(file.bytes, parsed.offset, parsed.description());
        return FileReadResult::Failed;
    }
    if (!document.document_element()) {
        error = nativePath + ": no root element";
        return FileReadResult::Failed;
    }
    RepeatedAttributeFinder repeated;
    document.traverse(repeated);
    if (!repeated.found.empty()) {
        error = nativePath + ": " + repeated.found;
        return FileReadResult::Failed;
    }
    return FileReadResult::Loaded;
}

bool WriteFileAtomically(const std::string& nativePath, std::string_view bytes, std::string& error) {
    if (const int failure = win32::ReplaceFileAtomically(nativePath, std::string(bytes)); failure != 0) {
        error = "cannot write " + nativePath + ": " + std::strerror(failure);
        return false;
    }
    return true;
}

}  // namespace pv::xmlstore
