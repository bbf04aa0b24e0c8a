// The common file dialog over the dialog backend.
#include "mfc/file_dialog.h"

#include <filesystem>
#include <system_error>

#include "win32/message_box.h"
#include "win32/paths.h"

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd* parent)
    : CDialog(0, parent), open_(openFileDialog != FALSE), defaultExtension_(defaultExtension ? defaultExtension : "") {
    m_ofn.Flags = flags;
    m_ofn.lpstrFilter = filter;
    // The suggested name counts as the choice until DoModal replaces it, so the path getters
    // return it beforehand.
    if (fileName && *fileName) chosen_.emplace_back(fileName);
    // "Text (*.txt)|*.txt|All (*.*)|*.*||": description and patterns in turn.
    const std::string text = filter ? filter : "";
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The example gives five parts, the last one empty, because two bars end the text. The pairs
    // start at 0 and 2; part 4 has no partner and is dropped.
    while (start < text.size()) {
        const std::size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].empty()) filters_.emplace_back(parts[i], parts[i + 1]);
}

// Asks the dialog backend instead of running a dialog template, and loops only when the user
// declines to replace a file.
INT_PTR CFileDialog::DoModal() {
    const std::string title = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : (open_ ? "打开" : "另存为");
    for (;;) {
        std::vector<std::string> paths = pv::ui::CurrentDialogBackend().ChooseFiles(title, open_);
        if (paths.empty()) return IDCANCEL;
        // The list is not empty here, so this only ever cuts it down to the first path.
        if (!(m_ofn.Flags & OFN_ALLOWMULTISELECT)) paths.resize(1);
        // A name typed without an extension gets the default one.
        for (std::string& path : paths) {
            // With default extension "txt", "report" becomes "report.txt". This comes before the
            // replace check so that the check sees the final name.
            if (!defaultExtension_.empty() && pv::path::Extension(path).empty()) path += "." + defaultExtension_;
        }
        // A file chosen to save over is replaced only when the user says so; "no"
        // goes back to the choice.
        if (!open_ && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && !ReplaceAllowed(paths.front(), title)) continue;
        // Stored only on acceptance, so cancelling leaves the earlier choice in place.
        chosen_ = std::move(paths);
        return IDOK;
    }
}

bool CFileDialog::ReplaceAllowed(const std::string& path, const std::string& title) const {
    std::error_code error;
    // If the lookup itself fails, exists() returns false and the path counts as free, without a
    // question.
    if (!std::filesystem::exists(pv::path::ToNative(path), error)) return true;
    const std::string text = path + " 已存在。\n要替换它吗?";
    return ::MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_YESNO | MB_ICONWARNING) == IDYES;
}

CString CFileDialog::GetPathName() const { return chosen_.empty() ? CString() : CString(chosen_.front()); }

CString CFileDialog::GetFileName() const { return CString(pv::path::FileName(GetPathName().view())); }

CString CFileDialog::GetFileTitle() const { return CString(pv::path::Stem(GetPathName().view())); }

POSITION CFileDialog::GetStartPosition() const {
    // Null means there is nothing to walk through, so the first entry is marked by 1 rather than
    // 0.
    return chosen_.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<UINT_PTR>(1));
}
