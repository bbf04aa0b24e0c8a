#pragma once
// The host application's services to the database layer: the working database and
// the support folders where the host finds its files (line-type files ...).

#include <string>
#include <vector>

#include "acrx/rx_object.h"

class AcDbDatabase;

class AcDbHostApplicationServices : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbHostApplicationServices);

    AcDbDatabase* workingDatabase() const { return workingDatabase_; }
    void setWorkingDatabase(AcDbDatabase* database) { workingDatabase_ = database; }

    // Searched after the current folder (cadhost sets the system folder).
    void setSupportFolders(std::vector<std::string> folders) { supportFolders_ = std::move(folders); }
    // The path of a file: as given when it is there (relative to the current folder),
    // else in the first support folder that holds a bare name; empty when none does.
    std::string findFile(const std::string& name) const;

private:
    AcDbDatabase* workingDatabase_ = nullptr;
    std::vector<std::string> supportFolders_;
};

AcDbHostApplicationServices* acdbHostApplicationServices();
