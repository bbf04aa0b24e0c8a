// Builds the binary files of the system folder from their readable sources:
//   pvsysdata zip <folder> <archive>        packs a folder (the equipment gallery)
//   pvsysdata userdef <text> <file>         user-defined texts, one "name=value" a line
//   pvsysdata sqlite <script.sql> <file>    a database from an SQL script
//   pvsysdata gallery <sizes> <folder>      the gallery's holder drawings and slides
//   pvsysdata templates <sizes> <folder>    the slide templates of the system folder
//   pvsysdata steelsec <sizes> <folder>     the section bar's pictures of the kinds
//   pvsysdata typepics <sizes> <folder>     the section library's pictures of the kinds
//   pvsysdata toolbar <icons> <folder>      the component manager's toolbar bitmaps
//   pvsysdata digests <system folder>       the digest list of the files that decide a
//                                           quantity (PvSysFiles.sha256), as they are
// Each writes its output anew; any failure ends the program with status 1.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CustomDefs/CustomDefs.h"
#include "PackWrap/PackWrap.h"
#include "PvProjectStore/FileDigests.h"
#include "gallery.h"
#include "section_pictures.h"
#include "toolbar_images.h"
#include "ado/ado_database.h"
#include "ado/connection_string.h"
#include "mfc/archive.h"
#include "mfc/exceptions.h"
#include "mfc/file.h"
#include "failure.h"

namespace {

using pvsysdata::Fail;

bool ReadText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
    return true;
}

int Zip(const std::string& folder, const std::string& archive) {
    if (!CPvAzZip::PvAzZip(folder.c_str(), archive.c_str())) return Fail(CPvAzZip::GetLastError().str());
    return 0;
}

int UserDef(const std::string& source, const std::string& output) {
    std::string text;
    if (!ReadText(source, text)) return Fail("cannot read " + source);
    CStringArray definitions;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) return Fail("no \"=\" in line: " + line);
        definitions.Add(CString(line.substr(0, equals)));
        definitions.Add(CString(line.substr(equals + 1)));
    }
    CFaceUserDef::SetDefinitions(definitions);
    std::filesystem::remove(output);
    try {
        CFile file;
        if (!file.Open(output.c_str(), CFile::modeCreate | CFile::modeWrite)) return Fail("cannot write " + output);
        CArchive archive(&file, CArchive::store);
        CFaceUserDef::Serialize(archive);
        archive.Close();
        file.Close();
    } catch (const CException& error) {
        return Fail(output + ": " + error.what());
    }
    return 0;
}

int Sqlite(const std::string& script, const std::string& output) {
    std::string sql;
    if (!ReadText(script, sql)) return Fail("cannot read " + script);
    std::filesystem::remove(output);
    std::ofstream(output, std::ios::binary).flush();  // an empty file is an empty database
    CADODatabase database;
    const std::string connection = "Data Source=" + pv::ado::QuoteConnectionValue(output);
    if (!database.Open(connection.c_str()) || !database.Execute(sql.c_str())) {
        const std::string reason = database.GetLastErrorString().str();
        database.Close();
        std::filesystem::remove(output);
        return Fail(script + ": " + reason);
    }
    return 0;
}

}  // namespace

// The system folder's digest list, of the files as they are now.
int Digests(const std::string& folder) {
    CString problem;
    if (!WriteSystemDigestList(folder.c_str(), problem)) return Fail(problem.str());
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "digests") return Digests(argv[2]);
    if (argc != 4)
        return Fail(
            "usage: pvsysdata zip|userdef|sqlite|gallery|templates|steelsec|typepics|toolbar <source> <output>\n"
            "       pvsysdata digests <system folder>");
    const std::string command = argv[1];
    if (command == "zip") return Zip(argv[2], argv[3]);
    if (command == "userdef") return UserDef(argv[2], argv[3]);
    if (command == "sqlite") return Sqlite(argv[2], argv[3]);
    if (command == "gallery") return pvsysdata::Gallery(argv[2], argv[3]);
    if (command == "templates") return pvsysdata::Templates(argv[2], argv[3]);
    if (command == "steelsec") return pvsysdata::SectionPictures(argv[2], argv[3], pvsysdata::PictureUse::kSectionBar);
    if (command == "typepics")
        return pvsysdata::SectionPictures(argv[2], argv[3], pvsysdata::PictureUse::kCatalogueTypes);
    if (command == "toolbar") return pvsysdata::ToolbarImages(argv[2], argv[3]);
    return Fail("unknown command " + command);
}
