#include "xml_file.h"

#include <cstring>
#include <string_view>
#include <unordered_set>

#include "win32/codepage.h"
#include "win32/file_io.h"
#include "win32/xml_text.h"

namespace pv::xmlstore {
namespace {

// What the parser lets through although XML does not allow it, and what the store
// could not write back as it was read: an attribute given twice in one element (the
// parser keeps both copies, and a node read from one copy would be written back from
// the other), and a character reference to a code point that is no character (a
// surrogate: the text would be saved as bytes that are not UTF-8, and the saved file
// could not be read). Also a tree deeper than any document of the suite: every level
// indents the lines below it (a deep file saves quadratic in size) and is one more
// frame of the recursive node reads and writes. Says which element and what, or
// nothing when all is well.
class MalformedPartFinder : public pugi::xml_tree_walker {
public:
    static constexpr int kMaxDepth = 1000;

    bool for_each(pugi::xml_node& node) override {
        if (depth() >= kMaxDepth) {
            found = Where(node.parent()) + " is nested deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        if (!codepage::IsUtf8(node.value())) {
            found = "a text in " + Where(node.parent()) + " refers to a code point that is no character";
            return false;
        }
        std::unordered_set<std::string_view> names;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (!names.insert(attribute.name()).second) {
                found = Where(node) + " repeats the attribute \"" + attribute.name() + "\"";
                return false;
            }
            if (!codepage::IsUtf8(attribute.value())) {
                found = "the attribute \"" + std::string(attribute.name()) + "\" of " + Where(node) +
                        " refers to a code point that is no character";
                return false;
            }
        }
        return true;
    }
    std::string found;

private:
    static std::string Where(const pugi::xml_node& element) {
        return "element \"" + std::string(element.name()) + "\" at offset " + std::to_string(element.offset_debug());
    }
};

}  // namespace

FileReadResult ReadXmlFile(const std::string& nativePath, pugi::xml_document& document, std::string& error) {
    std::string text;
    switch (codepage::ReadXmlFileText(nativePath, text, error)) {
        case codepage::XmlFileRead::kRead: break;
        case codepage::XmlFileRead::kMissing: return FileReadResult::Missing;
        case codepage::XmlFileRead::kFailed: return FileReadResult::Failed;
    }
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        error = nativePath + ": " + codepage::DescribeParseError(text, parsed.offset, parsed.description());
        return FileReadResult::Failed;
    }
    if (!document.document_element()) {
        error = nativePath + ": no root element";
        return FileReadResult::Failed;
    }
    MalformedPartFinder malformed;
    document.traverse(malformed);
    if (!malformed.found.empty()) {
        error = nativePath + ": " + malformed.found;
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
