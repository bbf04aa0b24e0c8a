#include "PvProjectStore/ModelHooks.h"
#include "PvSysStore/SysData.h"
#include "ShareFacts/ComData.h"

namespace {

ProjectModelHooks& Hooks() {
    static ProjectModelHooks hooks;
    return hooks;
}

// The folders every module builds paths from are known as soon as the library loads.
struct LibraryLoad {
    LibraryLoad() {
        try {
            CComData::SetComParSysDir(CISysdata::GetPVSysDir());
            CComData::SetComParUserDir(CISysdata::GetPVUserDir());
        } catch (...) {
            // An exception while the library is mapped would end the host.
        }
    }
};
const LibraryLoad libraryLoad;

}  // namespace

void RegisterProjectModelHooks(const ProjectModelHooks& hooks) { Hooks() = hooks; }
const ProjectModelHooks& GetProjectModelHooks() { return Hooks(); }
