#pragma once
// Reading an XML file in the encoding it declares, and writing one atomically.

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace pv::xmlstore {

enum class FileReadResult { Loaded, Missing, Failed };

// Parses the file into the document, decoded as pv::codepage::DecodeXmlText
// decodes it; an installation's file the check set on them refuses is not parsed
// (pv::win32::SetInstalledFileCheck). On failure `error` says why.
FileReadResult ReadXmlFile(const std::string& nativePath, pugi::xml_document& document, std::string& error);

// Writes the bytes to a temporary file in the same folder and renames it over the
// target, which keeps its permissions. On failure the target is untouched, no
// temporary file is left and `error` says why.
bool WriteFileAtomically(const std::string& nativePath, std::string_view bytes, std::string& error);

}  // namespace pv::xmlstore
