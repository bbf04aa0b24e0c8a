// The slide half of a holder's files.

#include <cstring>

#include "PvDetailDesk/EquipTypeFiles.h"
#include "PvDetailDesk/GalleryFiles.h"
#include "PackWrap/PackWrap.h"

// Only the members for the key, the folder and the three paths change here. No file is opened, so
// slides already held in the two libraries stay until ReadLibs or Clear.
void CEquipTypeFiles::FormPaths(const CString& key, const CString& folder) {
    m_strKey = key;
    m_strFolder = folder;
    gallery::HolderFiles files;
    gallery::HolderFilesOf(folder, key, files);
    m_strDwgPath = files.drawing;
    m_str2dPath = files.slides2d;
    m_str3dPath = files.slides3d;
}

// An empty key leaves the object exactly as it was, including any type loaded before.
void CEquipTypeFiles::LoadType(const CString& key, const CString& folder) {
    if (key.IsEmpty()) return;
    FormPaths(key, folder);
    // The slide a redraw makes goes to this process's own temporary folder: the system
    // folder is shared by every user and may be read-only.
    const std::string temporary = pv::packwrap::ProcessTempFolder();
    // The fallback joins the names without a separator, so the folder must end in one: "D:/types/"
    // gives "D:/types/sldtemp".
    m_strTempSld = temporary.empty() ? folder + "sldtemp" : CString(temporary.c_str()) + "/sldtemp";
    ReadLibs();
}

// Unlike LoadType, this does not read the libraries, and its temporary slide lies beside the
// type's own files.
void CEquipTypeFiles::SetType(const CString& key, const CString& folder) {
    if (key.IsEmpty()) return;
    FormPaths(key, folder);
    m_strTempSld = folder + "temp";
}

void CEquipTypeFiles::ReadLibs() {
    m_Slb2d.ReadSlb(gallery::FindIgnoringCase(m_str2dPath));
    m_Slb3d.ReadSlb(gallery::FindIgnoringCase(m_str3dPath));
}

bool CEquipTypeFiles::SaveLibs() {
    // Both saves run before their results are combined, so a failed 2D save does not keep the 3D
    // library from being written.
    const bool saved2d = m_Slb2d.SaveAs(m_str2dPath);
    const bool saved3d = m_Slb3d.SaveAs(m_str3dPath);
    return saved2d && saved3d;
}

void CEquipTypeFiles::Clear() {
    m_Slb2d.Clear();
    m_Slb3d.Clear();
    m_str2dPath.Empty();
    m_str3dPath.Empty();
    m_strDwgPath.Empty();
    m_strKey.Empty();
    m_strFolder.Empty();
    m_strTempSld.Empty();
}

namespace {

CSldFileData* NamedSlide(const CString& name, const CString& slideFile) {
    auto* slide = new CSldFileData;
    slide->ReadSldFile(slideFile);
    // The name is set last, so whatever reading the file leaves in the name field cannot replace
    // the one asked for.
    slide->SetName(name);
    return slide;
}

CSldFileData* NamedCopy(const CString& name, const CSldFileData& source) {
    auto* slide = new CSldFileData;
    source.CopyData(*slide);
    slide->SetName(name);
    return slide;
}

}  // namespace

void CEquipTypeFiles::Add2dSlide(const CString& name, const CString& slideFile) {
    m_Slb2d.AddSldData(NamedSlide(name, slideFile));
}

void CEquipTypeFiles::Add3dSlide(const CString& name, const CString& slideFile) {
    m_Slb3d.AddSldData(NamedSlide(name, slideFile));
}

void CEquipTypeFiles::Add2dSlideCopy(const CString& name, const CSldFileData& slide) {
    m_Slb2d.AddSldData(NamedCopy(name, slide));
}

void CEquipTypeFiles::Add3dSlideCopy(const CString& name, const CSldFileData& slide) {
    m_Slb3d.AddSldData(NamedCopy(name, slide));
}

bool CEquipTypeFiles::ReplaceSlide(CSlbFileData& library, const CString& path, const CString& name, int index,
                                   CSldFileData* slide) {
    if (slide != nullptr) slide->SetName(name);
    // The file is written only after the redraw succeeds; a refused index or slide leaves it
    // untouched.
    return library.RedrawSldData(index, slide) && library.SaveAs(path);
}

bool CEquipTypeFiles::Replace2dSlide(const CString& name, int index, CSldFileData* slide) {
    return ReplaceSlide(m_Slb2d, m_str2dPath, name, index, slide);
}

bool CEquipTypeFiles::Replace3dSlide(const CString& name, int index, CSldFileData* slide) {
    return ReplaceSlide(m_Slb3d, m_str3dPath, name, index, slide);
}

int CEquipTypeFiles::FindSlide(const CString& name) const {
    const std::vector<CSldFileData*> slides = m_Slb2d.GetSlbData();
    CSldFileData wanted;
    // Running the wanted name through SetName gives it the stored form, so the whole fixed-size
    // fields can be compared byte for byte. A name SetName refuses cannot be found.
    if (!wanted.SetName(name)) return -1;
    for (std::size_t i = 0; i < slides.size(); ++i) {
        // An empty name ends the search, so slides after it are not looked at.
        if (slides[i]->m_szName[0] == '\0') break;
        if (std::memcmp(slides[i]->m_szName, wanted.m_szName, sizeof wanted.m_szName) == 0) return static_cast<int>(i);
    }
    return -1;
}

// The index is found in the 2D library and used for both, so the two must hold their slides in the
// same order. An unknown name deletes nothing, yet both files are still saved, and the result
// tells only whether that worked.
bool CEquipTypeFiles::DeleteSlide(const CString& name) {
    const int index = FindSlide(name);
    if (index >= 0) {
        m_Slb2d.DeleteSldData(index);
        m_Slb3d.DeleteSldData(index);
    }
    return SaveLibs();
}
