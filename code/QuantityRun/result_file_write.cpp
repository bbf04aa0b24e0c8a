/*
 * Writes or loads the result file in the project folder and, on failure, shows a message built
 * with the caller's consequence text before returning false.
 */
#include "QuantityRun/ResultFileWrite.h"

#include "MemberModel/FaceUser.h"
#include "PvProjectStore/ResultFileMessages.h"
#include "PvProjectStore/ResultFileName.h"
#include "ShareFacts/ComData.h"
#include "mfc/app.h"
#include "win32/paths.h"

bool WriteResultFileOrSay(const char* consequence) {
    if (CFaceUser::WriteResultFile()) return true;
    // Built only for the message; WriteResultFile takes no path from here.
    const CString file(pv::path::Join(CComData::GetComParPrjDir().view(), kResultFileName));
    AfxMessageBox("结果文件" + file + "写不进去（" + CFaceUser::GetWriteProblem() + "），" + consequence + "!", MB_OK);
    return false;
}

bool LoadResultFileOrSay(const char* consequence) {
    const CString folder = CComData::GetComParPrjDir();
    if (CFaceUser2::LoadFile(folder, true)) return true;
    AfxMessageBox(ResultFileNotLoaded(folder, consequence), MB_OK);
    return false;
}
