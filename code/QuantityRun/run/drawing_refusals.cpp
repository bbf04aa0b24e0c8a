#include "drawing_refusals.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "PvProjectStore/Project.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acrx/error_status.h"
#include "win32/paths.h"

namespace quantityrun {

namespace {

CString FileNameOf(const CString& path) { return CString(std::string(pv::path::FileName(path.view()))); }

// The copies of a project drawing that are there, as "A或B": its back-ups, then those
// set aside when a drawing replaced it; empty when none is.
CString ExistingBackups(const CString& path) {
    CString names;
    CStringArray copies;
    CIProject::GetKeptCopies(path, copies);
    for (INT_PTR at = 0; at < copies.GetSize(); ++at) names += (names.IsEmpty() ? "" : "或") + FileNameOf(copies[at]);
    return names;
}

// The drawing the host works on, for a message: its file, or that it has none.
CString WorkingDrawingName() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    const ACHAR* fileName = nullptr;
    if (db == nullptr || db->getFilename(fileName) != Acad::eOk || fileName == nullptr || *fileName == '\0')
        return "没有文件名的新图形";
    return "图形" + CString(fileName);
}

// How the project's drawing is not read, after its name: missing, unread, or no file
// there to read and why (a folder under its name).
CString UnreadHow(const CString& drawing) {
    const std::string path = pv::path::ToNative(drawing.view());
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return "不存在";
    const CString noFile = CIProject::GetDrawingNoFileReason(drawing);
    return noFile.IsEmpty() ? CString("没有读入") : "没有读入（" + noFile + "）";
}

// The drawing open stands in for the project's drawing that could not be read: its
// results would replace those of the drawing the user has lost for the moment.
CString StandInRefusal(const CString& drawing, const char* consequence) {
    const CString backups = ExistingBackups(drawing);
    return "工程的图形文件" + drawing + UnreadHow(drawing) + "，现在的图形是代替它的新图形" + consequence +
           (backups.IsEmpty()
                ? CString(" 该文件没有备份；在新图形里建模并保存工程后才能计算。")
                : " 要找回图形，请关闭工程，把它的备份" + backups + "复制为" + FileNameOf(drawing) + "，再打开工程。");
}

}  // namespace

CString OtherDrawingRefusal(const char* consequence) {
    const CString project = CIProject::GetPrjName();
    if (CIProject::GetPrjPath().IsEmpty()) return CString("没有打开的工程") + consequence;
    const CString drawing = CIProject::GetOpenDrawing();
    if (drawing.IsEmpty()) {
        const CString own = CIProject::GetDwgNameByFloor(CIProject::GetCurFloor());
        return "现在的" + WorkingDrawingName() + "不是工程" + project + "的图形" + (own.IsEmpty() ? CString() : own) +
               consequence + " 请用PRJOPEN重新打开工程" + project + "（" + CIProject::GetPrjPath() + "），再进行。";
    }
    const CString unread = CIProject::GetUnreadDrawing();
    if (!unread.IsEmpty()) return StandInRefusal(unread, consequence);
    return CString();
}

CString SaveProjectDrawingOrRefuse(const char* consequence) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    const CString path = CIProject::GetOpenDrawing();
    if (db == nullptr || path.IsEmpty()) return OtherDrawingRefusal(consequence);
    errno = 0;
    const Acad::ErrorStatus es = db->saveAs(path);
    if (es == Acad::eOk) {
        CIProject::NoteDrawingWritten(path);
        return CString();
    }
    // The system's reason when the file could not be written ("No space left on device").
    const int error = es == Acad::eFileAccessErr ? errno : 0;
    const CString reason = error != 0 ? std::strerror(error) : acadErrorStatusText(es);
    return "图形文件" + path + "保存不了（" + reason + "），计算结果会与保存的图形不符" + consequence;
}

}  // namespace quantityrun
