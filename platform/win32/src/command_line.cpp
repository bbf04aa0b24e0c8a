/*
 * Splits a Windows command line into its arguments, joins arguments back into one, and finds the
 * native file for a Windows program name. The first token is read by simpler rules than the rest,
 * because its backslashes never escape a quote. Joining writes the escapes that splitting undoes,
 * so the arguments after a non-empty program come back unchanged; a change to one side needs the
 * other.
 */
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "win32/paths.h"
#include "win32/process.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The program token: quotes only group, backslashes are plain path characters.
std::size_t ReadProgram(std::string_view line, std::string& program) {
    std::size_t i = 0;
    bool quoted = false;
    for (; i < line.size() && (quoted || !IsBlank(line[i])); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else
            program += line[i];
    }
    return i;
}

}  // namespace

namespace pv::process {

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> arguments;
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) return arguments;
    // The program is the first element even when it is just a pair of quotes, which gives an empty
    // string.
    arguments.emplace_back();
    i += ReadProgram(line.substr(i), arguments.back());

    while (true) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i == line.size()) return arguments;
        std::string argument;
        bool quoted = false;
        while (i < line.size() && (quoted || !IsBlank(line[i]))) {
            std::size_t backslashes = 0;
            while (i < line.size() && line[i] == '\\') ++backslashes, ++i;
            if (i < line.size() && line[i] == '"') {
                // Three backslashes and a quote give one backslash and a literal quote; four give
                // two backslashes, and the quote opens or closes a group.
                argument.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1) {
                    argument += '"';
                } else if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                    argument += '"';
                    ++i;
                } else {
                    quoted = !quoted;
                }
                ++i;
            } else {
                argument.append(backslashes, '\\');
                // Checked again because the backslashes may have ended at a blank or at the end of
                // the line; an unquoted blank must end the argument, not join it.
                if (i < line.size() && (quoted || !IsBlank(line[i]))) argument += line[i++];
            }
        }
        arguments.push_back(std::move(argument));
    }
}

std::string JoinCommandLine(std::string_view program, const std::vector<std::string>& arguments) {
    const bool quoteProgram = program.find_first_of(" \t") != std::string_view::npos;
    std::string line = quoteProgram ? "\"" + std::string(program) + "\"" : std::string(program);
    for (const std::string& argument : arguments) {
        // Quoted even when empty, since an argument without quotes would vanish when the line is
        // split.
        line += " \"";
        std::size_t backslashes = 0;
        for (const char c : argument) {
            if (c == '\\') {
                ++backslashes;
                continue;
            }
            // Backslashes before a quote are doubled, and the quote gets one of its own.
            line.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
            // For a backslash followed by a quote, 2 * 1 + 1 = 3 backslashes now stand before the
            // quote.
            line += c;
            backslashes = 0;
        }
        // Before the closing quote they are doubled too, so that it still closes.
        line.append(2 * backslashes, '\\');
        line += '"';
    }
    return line;
}

std::string ProgramFile(std::string_view windowsName) {
    std::string file = path::ToNative(windowsName);
    constexpr std::string_view kExe = ".exe";
    // A file that carries the name itself is that program (a set-up program on a medium
    // keeps its ".exe").
    std::error_code error;
    // With the error argument a failed lookup counts as no such file instead of throwing.
    if (std::filesystem::is_regular_file(file, error)) return file;
    if (file.size() > kExe.size() && path::EqualNoCase(path::Extension(file), kExe))
        file.resize(file.size() - kExe.size());
    return file;
}

}  // namespace pv::process
