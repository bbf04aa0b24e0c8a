#include "xml_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include "win32/codepage.h"

namespace pv::xmlstore {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsGbkFamily(std::string_view encoding) {
    static const std::set<std::string_view> kNames = {"gbk",    "gb2312", "cp936",   "ms936",
                                                      "x-gbk",  "windows-936", "euc-cn", "gb_2312-80"};
    return kNames.contains(encoding);
}

bool HasUtf16Bom(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

std::string SystemError(std::string_view what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

}  // namespace

std::string DeclaredEncoding(std::string_view bytes) {
    if (!bytes.starts_with("<?xml")) return {};
    const std::size_t end = bytes.find("?>");
    if (end == std::string_view::npos) return {};
    const std::string_view declaration = bytes.substr(0, end);
    const std::size_t key = declaration.find("encoding");
    if (key == std::string_view::npos) return {};
    std::size_t pos = declaration.find('=', key);
    if (pos == std::string_view::npos) return {};
    pos = declaration.find_first_of("\"'", pos);
    if (pos == std::string_view::npos) return {};
    const std::size_t close = declaration.find(declaration[pos], pos + 1);
    if (close == std::string_view::npos) return {};
    std::string encoding(declaration.substr(pos + 1, close - pos - 1));
    std::transform(encoding.begin(), encoding.end(), encoding.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return encoding;
}

FileReadResult ReadXmlFile(const std::string& nativePath, pugi::xml_document& document, std::string& error) {
    std::ifstream in(nativePath, std::ios::binary);
    if (!in) {
        const bool missing = errno == ENOENT;
        error = SystemError("cannot open", nativePath);
        return missing ? FileReadResult::Missing : FileReadResult::Failed;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = SystemError("cannot read", nativePath);
        return FileReadResult::Failed;
    }

    pugi::xml_encoding encoding = pugi::encoding_utf8;
    if (bytes.starts_with(kUtf8Bom)) {
        bytes.erase(0, kUtf8Bom.size());
    } else if (HasUtf16Bom(bytes)) {
        encoding = pugi::encoding_auto;
    } else {
        const std::string declared = DeclaredEncoding(bytes);
        if (IsGbkFamily(declared) || (declared.empty() && !codepage::IsUtf8(bytes))) {
            bytes = codepage::GbkToUtf8(bytes);
        } else if (declared == "iso-8859-1" || declared == "latin1") {
            encoding = pugi::encoding_latin1;
        } else if (!declared.empty() && declared != "utf-8" && declared != "utf8") {
            error = nativePath + ": unsupported encoding \"" + declared + "\"";
            return FileReadResult::Failed;
        }
    }

    const pugi::xml_parse_result parsed =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, encoding);
    if (!parsed) {
        error = nativePath + ": " + parsed.description() + " at offset " + std::to_string(parsed.offset);
        return FileReadResult::Failed;
    }
    if (!document.document_element()) {
        error = nativePath + ": no root element";
        return FileReadResult::Failed;
    }
    return FileReadResult::Loaded;
}

bool WriteFileAtomically(const std::string& nativePath, std::string_view bytes, std::string& error) {
    std::string temporary = nativePath + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = SystemError("cannot create a temporary file for", nativePath);
        return false;
    }
    auto fail = [&](std::string_view what) {
        error = SystemError(what, nativePath);
        close(fd);
        unlink(temporary.c_str());
        return false;
    };

    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write");
        }
        written += static_cast<std::size_t>(n);
    }
    struct stat existing {};
    const mode_t mode = stat(nativePath.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
    if (fchmod(fd, mode) != 0) return fail("cannot set the permissions of");
    if (fsync(fd) != 0) return fail("cannot flush");
    if (close(fd) != 0) {
        error = SystemError("cannot close", nativePath);
        unlink(temporary.c_str());
        return false;
    }
    if (rename(temporary.c_str(), nativePath.c_str()) != 0) {
        error = SystemError("cannot replace", nativePath);
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace pv::xmlstore
