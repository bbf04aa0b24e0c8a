#pragma once
// The files of one run, written as one set into each folder they go to: the bills of a
// folder are all of this run or all of the one before, whatever stops the program.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "win32/file_set.h"

namespace sheetviewer {

class BillSets {
public:
    // Where to write the named file of the folder (made when missing); empty, with the
    // reason, when the folder cannot take the files.
    std::string StagedPath(const std::string& folder, const std::string& name, std::string& error);
    // Puts each folder's files in place and removes what older writes of them left
    // there. The files' paths, as their folders were given, in the order they were named.
    bool Commit(std::vector<std::string>& written, std::string& error);

private:
    struct Folder {
        std::string given;
        std::filesystem::path identity;  // the same folder however it is spelled
        std::unique_ptr<pv::win32::FileSetWriter> set;
        std::vector<std::string> names;
    };
    std::vector<Folder> folders_;
    std::vector<std::string> paths_;
};

}  // namespace sheetviewer
