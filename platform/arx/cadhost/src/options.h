#pragma once
// The command line of cadhost.

#include <optional>
#include <string>

namespace cadhost {

struct Options {
    std::string script = "-";  // "-" is standard input
    std::string systemFolder;  // empty: from the environment or the registry
    std::string drawing;  // a drawing to open first; empty: a new drawing
    bool help = false;
    // How long runs show their progress: "auto" (after a second, a rewriting line on a
    // terminal, else a line a second, on standard error), "lines" (every text as a line
    // of the command line's output), "off".
    std::string progress = "auto";
};

// The options, or nullopt with the reason in error.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
// The text --help prints.
const char* UsageText();

}  // namespace cadhost
