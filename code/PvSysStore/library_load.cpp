// What the library does when it is mapped and unmapped: it joins the class
// library's extension modules, reads the code list and hands the attribute
// template to the property-grid cells; at unload it deletes the system documents
// it loaded.
#include <cstdio>
#include <exception>

#include "CellValues/APFile.h"
#include "PvSysStore/SysData.h"
#include "RateCodeList/CodeList.h"
#include "mfc/app.h"
#include "system_documents.h"
#include "system_files.h"
#include "win32/module.h"

namespace {

// Runs while the library loads, so nothing may escape it: an exception here would
// end the host program.
void PrepareSystemData() noexcept {
    try {
        // Without an installation there is no code list and no template to hand over.
        const CString codeList = pv::sysstore::SystemFilePath(pv::sysstore::kCodeListFile);
        if (codeList.IsEmpty()) return;
        // A missing or damaged list leaves the lists empty (or as far as read); the
        // reader reports damage itself.
        CDecode_list::ReadFile(codeList);
        APFile::InitTemplateFile(pv::sysstore::SystemFilePath(pv::sysstore::kAttributeTemplateFile));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "PvSysStore: system data not prepared: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "PvSysStore: system data not prepared\n");
    }
}

class SysStoreLibrary {
public:
    SysStoreLibrary() noexcept {
        if (!extensionModule_.Joined())
            std::fprintf(stderr, "PvSysStore: cannot join the class library's extension modules\n");
        PrepareSystemData();
    }
    ~SysStoreLibrary() { pv::sysstore::ReleaseSystemDocuments(); }
    SysStoreLibrary(const SysStoreLibrary&) = delete;
    SysStoreLibrary& operator=(const SysStoreLibrary&) = delete;

private:
    pv::mfc::ExtensionModuleRegistration extensionModule_;
};

const SysStoreLibrary library;

}  // namespace
