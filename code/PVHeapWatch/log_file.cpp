/*
 * Opens log files for the leak trackers and appends text to them in GBK. Each append opens and
 * closes the file itself, so no handle is held between calls.
 */
#include <exception>

#include "PVHeapWatch/memory_track.h"
#include "mfc/app.h"
#include "mfc/exceptions.h"
#include "win32/codepage.h"

std::unique_ptr<CFile> CMemoryTrack::LmgOpenFileByName(const std::string& name, UINT flags) {
    if (name.empty()) return nullptr;
    try {
        auto file = std::make_unique<CFile>();
        if (!file->Open(name.c_str(), flags)) return nullptr;
        return file;
    } catch (const std::exception&) {
        AfxMessageBox("打开文件出错！");
        return nullptr;
    }
}

std::unique_ptr<CFile> CMemoryTrack::LmgCreateFileByName(const std::string& name) {
    return LmgOpenFileByName(name, CFile::modeCreate | CFile::modeWrite);
}

bool CMemoryTrack::LmgWriteToFileEnd(std::string& text, const std::string& name) {
    // Plain write mode keeps the existing content but fails when the file is absent; creating
    // comes second because it would empty an existing log.
    std::unique_ptr<CFile> file = LmgOpenFileByName(name, CFile::modeWrite);
    if (!file) file = LmgCreateFileByName(name);
    if (!file) return false;
    // The prefix goes into the caller's own string: "a" comes back as "\r\na", so a caller must
    // assign it anew before the next write.
    text = "\r\n" + text;
    try {
        const std::string bytes = pv::codepage::Utf8ToGbk(text);
        file->SeekToEnd();
        file->Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file->Close();
        return true;
    } catch (const CFileException&) {
        file->Abort();
        AfxMessageBox("写文件出错！");
        return false;
    }
}
