#pragma once
// The record of a project's creation under way, "<project file>.creating" beside the
// project file: the names of the project's files (NamesOfProjectFiles) that its folder
// lacked when the creation began, written before the creation writes anything. A
// creation that fails removes those files and the record, so the folder is as it was
// found; one cut short (the program killed between two of its steps) leaves the record,
// and the next creation of that project takes them back first.

#include <string>
#include <vector>

#include "mfc/cstring.h"

namespace pv::project {

class CreationRecord {
public:
    // Writes the record of a creation of the project file at `projectPath`; 0 or the
    // errno of the failure (nothing was written then).
    int Begin(const CString& projectPath);
    // Removes the files the record names that are there, then the record.
    void TakeBack();
    // The creation is whole: the record alone goes.
    void Finish();

private:
    std::string record_;  // native
    std::string folder_;  // native
    std::vector<std::string> names_;
};

// The record of a creation of the project file at `projectPath`, native.
std::string CreationRecordOf(const CString& projectPath);
// Takes back what a creation cut short left: the files its record names that are
// there, then the record. The names of the files removed.
std::vector<std::string> TakeBackCreation(const CString& projectPath);

}  // namespace pv::project
