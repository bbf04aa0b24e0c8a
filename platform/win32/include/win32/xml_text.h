#pragma once
// The text of an XML file as UTF-8, whatever encoding the file was written in. The
// original system's files declare GBK or GB2312, ours UTF-8; every XML reader of the
// platform decodes through here, then parses UTF-8.

#include <string>

namespace pv::codepage {

// Decodes the bytes of an XML file in place: by their byte-order mark (UTF-8,
// UTF-16), else by the encoding the declaration names (UTF-8; GBK, GB2312 and the
// other names of code page 936; ISO-8859-1). Bytes that declare nothing are UTF-8
// when they are well-formed UTF-8, else GBK. False, with the reason in `error`, for
// another encoding or bytes that are not what the file declares. The declaration
// itself is left as it was: parse the result as UTF-8 regardless.
bool DecodeXmlText(std::string& bytes, std::string& error);

}  // namespace pv::codepage
