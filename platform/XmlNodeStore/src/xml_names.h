#pragma once
// Which texts may stand as XML element and attribute names, and the reversible
// form in which any other attribute name is written.

#include <set>
#include <string>
#include <string_view>

namespace pv::xmlstore {

// True for an XML 1.0 name (UTF-8) that every reader takes as it is: no ":"
// (namespace prefixes) and not starting with "xml" in any case (reserved).
bool IsPlainXmlName(std::string_view text);

// Gives each attribute of one element the name it is written under. A name that is
// a plain XML name, not reserved and not yet used in the element stands as it is;
// any other (invalid, reserved, repeated, or itself looking like the coded form)
// is written as "_x." + the hexadecimal bytes of its UTF-8 text, plus "." and a
// serial number when that is already used.
class AttributeNameCoder {
public:
    explicit AttributeNameCoder(std::set<std::string, std::less<>> reserved);
    std::string Encode(std::string_view name);

private:
    std::set<std::string, std::less<>> reserved_;
    std::set<std::string, std::less<>> used_;
};

// The data-list name an attribute name stands for (the inverse of Encode).
std::string DecodeAttributeName(std::string_view written);

}  // namespace pv::xmlstore
