#include "xml_file.h"

#include <cstring>

#include "win32/file_io.h"
#include "win32/xml_text.h"

namespace pv::xmlstore {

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
