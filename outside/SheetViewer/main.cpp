// The report program: SheetViewer [--out <folder>] [--xlsx <folder>] [--pdf <folder>]
//                                 [--without-handles] [--wait] "<project file>"
//
// Reads the bills of the project whose file is named (from the result file beside
// it) and prints them as text tables: the physical quantity summary, the steel
// classification summary, the component material detail, the bolt and nut
// statistics, and the class trees of the first and third. With --out the tables go
// to files of that folder instead; --wait keeps the program running after that, as
// a viewer window stays open, until it is ended. --xlsx and --pdf write the five
// bills of the component manager, as spreadsheets or printed pages, into a folder
// instead of the tables. --without-handles leaves out of the tables the columns that
// name drawing objects, so that the bills of two drawings of one building compare
// equal. PV_SHEETVIEWER_OUT names the
// folder when --out is not given (for a report started by the CAD host).

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "MemberModel/FaceUser.h"
#include "PvProjectStore/ResultFileName.h"
#include "PvRuleStore/PvRuleStore.h"
#include "SheetAssist/FaceForRep.h"
#include "SheetFacts/SheetFacts.h"
#include "ShareFacts/ComData.h"
#include "bill_files.h"
#include "bill_tables.h"
#include "win32/file_io.h"
#include "win32/message_sink.h"
#include "win32/paths.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: SheetViewer [--out <folder>] [--xlsx <folder>] [--pdf <folder>] [--without-handles] [--wait]\n"
    "                   \"<project file>\"\n"
    "Prints the bills of the project: the physical quantity summary, the steel\n"
    "classification summary, the component material detail, the bolt and nut\n"
    "statistics, and the floors and classes of the first and third.\n"
    "  --out <folder>  write each table to \"<folder>/<title>.txt\" instead\n"
    "  --xlsx <folder> write the five bills as \"<folder>/<bill>.xlsx\" instead\n"
    "  --pdf <folder>  write the five bills' pages as \"<folder>/<bill>.pdf\" instead\n"
    "  --without-handles  leave out the handle and remark columns, which name\n"
    "                  drawing objects\n"
    "  --wait          keep running afterwards, as a viewer window stays open\n"
    "  --help          show this text\n"
    "PV_SHEETVIEWER_OUT names the folder for --out when the option is not given.\n";

struct Options {
    std::string projectFile;
    std::string outFolder;
    std::string xlsxFolder;
    std::string pdfFolder;
    bool wait = false;
    bool withHandles = true;
};

int Fail(const std::string& message) {
    std::cerr << "SheetViewer: " << message << std::endl;
    return 1;
}

// Messages of the libraries go to standard error, apart from the bills.
class ErrorStreamSink : public pv::ui::MessageSink {
public:
    int Show(const pv::ui::MessageRequest& request) override {
        std::cerr << request.caption << ": " << request.text << std::endl;
        return pv::ui::DefaultButtonOf(request.type);
    }
};

// False, with the reason, when the arguments are not a project file and options.
bool ParseArguments(int argc, char** argv, Options& options, std::string& problem) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--wait") {
            options.wait = true;
        } else if (argument == "--without-handles") {
            options.withHandles = false;
        } else if (argument == "--out" || argument == "--xlsx" || argument == "--pdf") {
            if (++i >= argc || std::string(argv[i]).empty()) {
                problem = argument + " needs a folder";
                return false;
            }
            (argument == "--out"    ? options.outFolder
             : argument == "--xlsx" ? options.xlsxFolder
                                    : options.pdfFolder) = argv[i];
        } else if (argument.starts_with("--")) {
            problem = "unknown option " + argument;
            return false;
        } else if (!options.projectFile.empty()) {
            problem = "one project file only (a path with blanks goes in quotes)";
            return false;
        } else {
            options.projectFile = argument;
        }
    }
    if (options.projectFile.empty()) {
        problem = "no project file named";
        return false;
    }
    if (options.outFolder.empty()) {
        if (const char* folder = std::getenv("PV_SHEETVIEWER_OUT"); folder && *folder) options.outFolder = folder;
    }
    return true;
}

// The system folder is the one whose "sys16" holds this program.
void UseSystemFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) CComData::SetComParSysDir(program.parent_path().parent_path().string().c_str());
}

// Makes the project the current one for the bills: its folder for the material
// settings, its rules for the calculation items. False when its results cannot be read.
bool OpenProject(const std::string& folder, std::string& problem) {
    const std::string results = pv::path::Join(folder, kResultFileName);
    if (!fs::is_regular_file(results)) {
        problem = "the project has no results to show: " + results + " is missing (calculate first)";
        return false;
    }
    CComData::SetComParPrjDir(folder.c_str());
    const std::string rules = pv::path::Join(folder, "SysDefRule.xml");
    if (!CFaceSysRule::InitXMLData(rules.c_str()))
        std::cerr << "SheetViewer: the calculation rules " << rules << " cannot be read ("
                  << CFaceSysRule::GetLastError().str() << "); the bills show no weights or areas" << std::endl;
    // Read here to tell a damaged file from an empty project. The query stays, and with it
    // the loaded tree: the bills take that tree rather than reading the file a second time,
    // and release it when they are built.
    IFaceForRep* query = IFaceForRepCreator::GetPtr();
    const bool read = query && query->LoadFile(folder.c_str());
    if (read) return true;
    IFaceForRepCreator::ReleasePtr();
    const CString why = CFaceUser::GetLoadProblem();
    problem = results + " cannot be read" + (why.IsEmpty() ? std::string() : " (" + why.str() + ")") +
              "; the bills are not shown";
    return false;
}

int WriteTables(const std::vector<sheetviewer::BillText>& bills, const std::string& folder) {
    sheetviewer::BillSets sets;
    std::string problem;
    for (const auto& bill : bills) {
        const std::string path = sets.StagedPath(folder, bill.title + ".txt", problem);
        if (path.empty()) return Fail(problem);
        if (const int error = pv::win32::ReplaceFileAtomically(path, bill.text); error != 0)
            return Fail("cannot write " + pv::path::Join(folder, bill.title + ".txt") + ": " + std::strerror(error));
    }
    std::vector<std::string> written;
    return sets.Commit(written, problem) ? 0 : Fail(problem);
}

// The bills' "PrjName" is the project's name, as the component manager's title path
// starts with it.
int WriteBillFiles(const Options& options, std::string& problem) {
    std::string name(pv::path::FileName(options.projectFile));
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    const CString title((name + "\\").c_str());
    // All bills of a folder form one set, spreadsheets and pages alike.
    sheetviewer::BillSets sets;
    for (const auto& [folder, kind] : {std::pair{options.xlsxFolder, gridreport::ExportKind::Xlsx},
                                       std::pair{options.pdfFolder, gridreport::ExportKind::Pdf}}) {
        if (!folder.empty() && !sheetviewer::WriteBillFiles(sets, folder, kind, title, problem)) return 1;
    }
    std::vector<std::string> written;
    if (!sets.Commit(written, problem)) return 1;
    for (const std::string& path : written) std::cout << path << "\n";
    std::cout.flush();
    return 0;
}

void PrintTables(const std::vector<sheetviewer::BillText>& bills) {
    for (const auto& bill : bills) std::cout << "== " << bill.title << " ==\n" << bill.text << "\n";
    std::cout.flush();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::cout << kUsage;
        return 0;
    }
    Options options;
    std::string problem;
    if (!ParseArguments(argc, argv, options, problem)) {
        std::cerr << "SheetViewer: " << problem << "\n" << kUsage;
        return 2;
    }
    ErrorStreamSink sink;
    pv::ui::SetMessageSink(&sink);
    UseSystemFolder();

    const std::string folder(pv::path::Folder(options.projectFile));
    if (!OpenProject(folder.empty() ? "." : folder, problem)) return Fail(problem);
    ISheetFacts::Open(folder.empty() ? "." : folder.c_str());
    if (!options.xlsxFolder.empty() || !options.pdfFolder.empty()) {
        const int status = WriteBillFiles(options, problem);
        ISheetFacts::Close();
        return status == 0 ? 0 : Fail(problem);
    }
    const std::vector<sheetviewer::BillText> bills = sheetviewer::BillTexts(options.withHandles);
    ISheetFacts::Close();

    if (!options.outFolder.empty()) {
        if (const int status = WriteTables(bills, options.outFolder); status != 0) return status;
    } else {
        PrintTables(bills);
    }
    if (options.wait) {
        for (;;) pause();
    }
    return 0;
}
