#pragma once
// The text of an XML file as UTF-8, whatever encoding the file was written in. Older
// files declare GBK or GB2312, ours UTF-8; every XML reader of the platform decodes
// through here, then parses UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace pv::codepage {

// The largest XML file the platform's readers load (project files, attribute stores,
// catalogues, rule files); a larger one is refused unread.
constexpr std::size_t kMaxXmlFileBytes = 256 * std::size_t{1024} * 1024;

// Decodes the bytes of an XML file in place: by their byte-order mark (UTF-8,
// UTF-16), else by the encoding the declaration names (UTF-8; GBK, GB2312 and the
// other names of code page 936; ISO-8859-1). Bytes that declare nothing are UTF-8
// when they are well-formed UTF-8, else GBK. False, with the reason in `error`, for
// another encoding or bytes that are not what the file declares. The declaration
// itself is left as it was: parse the result as UTF-8 regardless.
bool DecodeXmlText(std::string& bytes, std::string& error);

// How a read of an XML file for its parser ended.
enum class XmlFileRead { kRead, kMissing, kFailed };
// Reads an XML file whole (at most kMaxXmlFileBytes) into `text`, decoded as
// DecodeXmlText decodes it, unless the check set on the installation's files
// (pv::win32::SetInstalledFileCheck) refuses its bytes. kMissing for a file that is not
// there; on failure (kMissing too) `error` says why, naming the file.
XmlFileRead ReadXmlFileText(const std::string& nativePath, std::string& text, std::string& error);

// The first few bytes of a text, to quote in an error message: printable, with
// quotes, backslashes, control bytes and bytes that are not UTF-8 escaped (\", \\,
// \xNN), followed by "..." when the text is longer.
std::string ErrorExcerpt(std::string_view bytes);

// "<description> at offset <offset>, near "<excerpt of the text from there>"", for a
// parser's error at that offset of the decoded text.
std::string DescribeParseError(std::string_view text, std::ptrdiff_t offset, std::string_view description);

}  // namespace pv::codepage
