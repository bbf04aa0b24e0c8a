#pragma once
// Reading an XML file in the encoding it declares.

#include <string>

#include <pugixml.hpp>

namespace MSXML2::detail {

// Parses the file into the document (see IXMLDOMDocument::load for the
// encodings). False with the reason in error when the file cannot be read, its
// encoding is unknown or wrong, or it is not well-formed XML.
bool ReadXmlFile(const std::string& nativePath, pugi::xml_document& document, std::string& error);

}  // namespace MSXML2::detail
