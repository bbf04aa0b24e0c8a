/*
 * Turns the argument list into an Options value in a single pass from left to right, and holds the
 * help text. Each argument is tried as a known option, then as an unknown one, then as the script
 * name. The first mistake ends the pass: the caller gets the reason in the error string and
 * nullopt, not a half-filled Options.
 */
#include "options.h"

#include <string_view>

namespace cadhost {

const char* UsageText() {
    return "Usage: cadhost [options] [script]\n"
           "\n"
           "Runs the commands of a script (a file, or standard input when no script or \"-\"\n"
           "is given) on a drawing and prints the command line to standard output.\n"
           "\n"
           "Options:\n"
           "  -h, --help           print this text and exit\n"
           "  --sysdir DIR         the system folder (default: $PV_SYSDIR, else the\n"
           "                       registry's \"Sysdir\" value)\n"
           "  --open DRAWING       open this drawing first instead of a new one\n"
           "  --progress MODE      progress of long runs: auto (the default: after a\n"
           "                       second, one rewriting line on a terminal, else a line\n"
           "                       a second, on standard error), lines (every text as a\n"
           "                       line of the output) or off\n"
           "\n"
           "Exit status: 0 when the script ran to its end or to QUIT, 1 when it stopped\n"
           "at a fault (unknown command, wrong answer, script ended while a command\n"
           "waits, a directive nothing waits for), 2 for a usage error or a script or\n"
           "drawing that cannot be read.\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options options;
    // A flag of its own is needed because the script name already defaults to "-": its text cannot
    // tell whether one was given, and "cadhost - run.scr" must be refused.
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument as the value, even one that starts with a dash, and moves i onto
        // it so the loop does not read it again. With "--open a.dwg run.scr", i ends on a.dwg and
        // the loop goes on at run.scr.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = "option " + std::string(arg) + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (arg == "-h" || arg == "--help") {
            // The pass goes on after this, so "--help --bogus" still ends as an error.
            options.help = true;
        } else if (arg == "--sysdir") {
            if (!value(options.systemFolder)) return std::nullopt;
        } else if (arg == "--open") {
            if (!value(options.drawing)) return std::nullopt;
        } else if (arg == "--progress") {
            if (!value(options.progress)) return std::nullopt;
            // Checked here because the host's ProgressStyleFor takes whatever is neither "off" nor
            // "auto" as lines, so a misspelt mode would go unnoticed there.
            if (options.progress != "auto" && options.progress != "lines" && options.progress != "off") {
                error = "--progress takes auto, lines or off, not \"" + options.progress + "\"";
                return std::nullopt;
            }
        } else if (arg.size() > 1 && arg.front() == '-') {
            // A lone "-" is too short for this branch and goes on to the script branches, where it
            // names standard input.
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        } else if (haveScript) {
            error = "more than one script given";
            return std::nullopt;
        } else {
            options.script = std::string(arg);
            haveScript = true;
        }
    }
    return options;
}

}  // namespace cadhost
