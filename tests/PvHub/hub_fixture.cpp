/*
 * Gives the tests a system folder, a project and dialog answers without touching the generated
 * system data. The folder is copied and registered once per process, and each test's project is
 * then created after it, because project creation starts from the system template. The store
 * helpers work on whichever project is open, so they belong between SetUp and TearDown.
 */
#include "hub_fixture.h"

#include <filesystem>

#include "PvAttribStore/AttDataNodes.h"
#include "PvAttribStore/InterItem.h"
#include "PvProjectStore/Project.h"
#include "PvSysStore/SysData.h"
#include "win32/registry.h"

namespace fs = std::filesystem;

namespace pv::test {

std::string HubSystemFolder() {
    // Both statics are set up on the first call and last until the process ends; the folder is
    // built inside this directory, so the directory comes first.
    static const TempDir root;
    static const std::string folder = [] {
        const fs::path system = root.path() / "system";
        fs::copy(PV_SYSDATA_DIR, system, fs::copy_options::recursive);
        HKEY key = nullptr;
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, CISysdata::GetSysKey(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr);
        const std::string path = system.string();
        // The size of a REG_SZ value counts the terminating null, hence the extra one.
        RegSetValueExA(key, "Sysdir", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                       static_cast<DWORD>(path.size() + 1));
        RegCloseKey(key);
        return path;
    }();
    return folder;
}

std::vector<std::string> StoredDataList(const CString& path) {
    CStringArray list;
    CInterItem::GetDataList(path, list);
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) texts.push_back(list[i].str());
    return texts;
}

void RemoveStoreItem(const CString& path) {
    CAttDataItem* item = CInterItem::GetDataItem(path);
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(item) << path.str();
    ASSERT_TRUE(item->GetParent()->Remove(item, true)) << path.str();
}

INT_PTR RunModal(CDialog& dialog, std::function<void(pv::ui::DialogDriver&)> user) {
    pv::ui::QueuedDialogBackend backend;
    pv::ui::ScopedDialogBackend scope(backend);
    backend.Queue(std::move(user));
    return dialog.DoModal();
}

void HubProjectTest::SetUp() {
    HubSystemFolder();
    CString message;
    ASSERT_TRUE(CIProject::New((folder_.path() / "p.pvs").c_str(), message)) << message.str();
}

void HubProjectTest::TearDown() { CIProject::Close(); }

void FakeAttributeBar::BarSetCurObj(const CString& bigType, const CStringArray* smallTypes) {
    shownBigType = bigType.str();
    shownSmallTypes.clear();
    // A null list is allowed and shows as no small types.
    for (INT_PTR i = 0; smallTypes != nullptr && i < smallTypes->GetSize(); ++i)
        shownSmallTypes.push_back((*smallTypes)[i].str());
}

void FakeAttributeBar::SetEnableSmalls(const CStringArray& smallTypes) {
    if (smallTypes.GetSize() == 0) ++freedSmalls;
}

}  // namespace pv::test
