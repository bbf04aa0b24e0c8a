#pragma once
// Reading an XML file in the encoding it declares, and writing one atomically.

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace pv::xmlstore {

enum class FileReadResult { Loaded, Missing, Failed };

// Parses the file into the document. GBK-family files (GBK, GB2312, CP936) are
// converted to UTF-8 first; UTF-8 and UTF-16 (by their byte-order mark) and
// ISO-8859-1 are parsed as declared; a file that declares no encoding is UTF-8
// when its bytes are, else GBK. Any other declared encoding fails. On failure
// `error` says why.
FileReadResult ReadXmlFile(const std::string& nativePath, pugi::xml_document& document, std::string& error);

// The encoding named in the XML declaration at the start of the bytes, in lower
// case; empty when there is none.
std::string DeclaredEncoding(std::string_view bytes);

// Writes the bytes to a temporary file in the same folder and renames it over the
// target, which keeps its permissions. On failure the target is untouched, no
// temporary file is left and `error` says why.
bool WriteFileAtomically(const std::string& nativePath, std::string_view bytes, std::string& error);

}  // namespace pv::xmlstore
