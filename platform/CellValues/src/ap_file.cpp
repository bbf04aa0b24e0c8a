#include "CellValues/APFile.h"

#include <string>

namespace {

// Function-local, so a library that hands the template over while it loads finds
// it built whatever the order in which libraries initialise.
std::string& TemplateFile() {
    static std::string path;
    return path;
}

}  // namespace

void APFile::InitTemplateFile(const char* path) { TemplateFile() = path ? path : ""; }

const char* APFile::GetTemplateFile() { return TemplateFile().c_str(); }
