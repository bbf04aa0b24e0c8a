#pragma once
// Utility functions of the host: the command-line transcript that acutPrintf writes
// to, host-allocated strings, and the fatal abort of the run-time class system.

#include <cstdio>
#include <string>

#include "acrx/adesk.h"

// Formats like printf into the command-line transcript; returns the number of bytes.
int acutPrintf(const ACHAR* format, ...) __attribute__((format(printf, 1, 2)));

// The command line: everything printed with acutPrintf since the last clear. The
// host program echoes it to a stream; tests read it back.
class AcCommandLineTranscript {
public:
    static AcCommandLineTranscript& instance();

    void write(const std::string& text);
    const std::string& text() const { return text_; }
    // Returns the text and clears it.
    std::string take();
    void clear() { text_.clear(); }
    // Also writes every piece of text to this stream (nullptr: none, the default).
    void setEcho(std::FILE* stream) { echo_ = stream; }
    // Whether text() keeps what was written (the default). A host that only echoes
    // turns it off, so a long session does not hold its whole command line.
    void setRetainText(bool retain) { retain_ = retain; }

private:
    std::string text_;
    std::FILE* echo_ = nullptr;
    bool retain_ = true;
};

// A copy of text allocated the way acutDelString frees it; null for null.
ACHAR* acutNewString(const ACHAR* text);
// A copy of the first length characters of text, ended where a nul among them ends it.
ACHAR* acutNewString(const ACHAR* text, std::size_t length);
// Frees a string that the host handed over (readString results and the like) and
// sets the pointer to null.
void acutDelString(ACHAR*& text);

// Ends the program after printing the message: the run-time class system cannot go
// on from an inconsistent class table.
[[noreturn]] void acrx_abort(const ACHAR* format, ...) __attribute__((format(printf, 1, 2)));
