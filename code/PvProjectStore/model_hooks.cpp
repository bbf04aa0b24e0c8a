#include "PvProjectStore/ModelHooks.h"
#include "PvProjectStore/ResultFileMessages.h"
#include "PvProjectStore/ResultFileName.h"
#include "PvSysStore/SysData.h"
#include "ShareFacts/ComData.h"
#include "win32/paths.h"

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

CString ResultFileNotLoaded(const CString& folder, const char* consequence) {
    if (folder.IsEmpty()) return CString("没有打开的工程，") + consequence + "!";
    const CString path(pv::path::Join(folder.view(), kResultFileName));
    const CString problem = Hooks().resultLoadProblem ? Hooks().resultLoadProblem() : CString();
    return "加载结果文件" + path + "出错" + (problem.IsEmpty() ? CString() : "（" + problem + "）") + "，" +
           consequence + "!";
}
