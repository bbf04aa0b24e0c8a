/*
 * Formats text for the process-wide transcript, and allocates and frees the strings of the host
 * API. acutPrintf and acrx_abort both build their text with formatV and hand it to the
 * transcript's write, which can keep it, echo it, or both. Strings from acutNewString come from
 * new[], so they must be released through acutDelString.
 */
#include "acrx/acut.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

std::string formatV(const char* format, std::va_list args) {
    // vsnprintf uses up the list it is given, so the measuring pass runs on a copy. For "%d" with
    // 42, needed is 2 and the buffer takes 3 bytes, one for the nul.
    std::va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed <= 0) return {};
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<std::size_t>(needed));
}

}  // namespace

AcCommandLineTranscript& AcCommandLineTranscript::instance() {
    static AcCommandLineTranscript transcript;
    return transcript;
}

void AcCommandLineTranscript::write(const std::string& text) {
    if (retain_) text_ += text;
    if (echo_ != nullptr) {
        std::fwrite(text.data(), 1, text.size(), echo_);
        std::fflush(echo_);
    }
}

std::string AcCommandLineTranscript::take() { return std::exchange(text_, {}); }

int acutPrintf(const ACHAR* format, ...) {
    if (format == nullptr) return 0;
    std::va_list args;
    va_start(args, format);
    std::string text = formatV(format, args);
    va_end(args);
    AcCommandLineTranscript::instance().write(text);
    return static_cast<int>(text.size());
}

ACHAR* acutNewString(const ACHAR* text) {
    if (text == nullptr) return nullptr;
    const std::size_t n = std::strlen(text);
    auto* copy = new ACHAR[n + 1];
    std::memcpy(copy, text, n + 1);
    return copy;
}

ACHAR* acutNewString(const ACHAR* text, std::size_t length) {
    if (text == nullptr) return nullptr;
    // Looks at no more than length characters, so text needs no nul within them: "abcdef" with 3
    // gives "abc" in 4 bytes.
    const std::size_t n = ::strnlen(text, length);
    auto* copy = new ACHAR[n + 1];
    std::memcpy(copy, text, n);
    copy[n] = '\0';
    return copy;
}

void acutDelString(ACHAR*& text) {
    delete[] text;
    text = nullptr;
}

void acrx_abort(const ACHAR* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = formatV(format, args);
    va_end(args);
    AcCommandLineTranscript::instance().write("\n" + text + "\n");
    // The transcript may have no echo stream and its text is lost with the process, so the message
    // goes to stderr too.
    std::fprintf(stderr, "%s\n", text.c_str());
    std::abort();
}
