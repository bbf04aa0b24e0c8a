/*
 * Prepares an isolated attribute store for each test and turns its contents into comparable text.
 * The system folder is copied and registered once per process, while SetUp gives each test a fresh
 * copy of the template and default settings. The registry entry has to exist before the first
 * store is opened, which gtest ensures by running SetUpTestSuite ahead of SetUp. Settings live in
 * the global ComPar, so opening a store goes together with resetting it.
 */
#include "store_fixture.h"

#include <cstring>
#include <filesystem>

#include "OwnItemAttrib/OwnItemAttrib.h"
#include "PvSysStore/SysData.h"
#include "ado/ado_database.h"
#include "ado/connection_string.h"
#include "win32/registry.h"

namespace pv::test {
namespace {

const std::filesystem::path kFixtures = PV_ATTRIBSTORE_FIXTURES;

// The system folder: a copy of the fixtures' "system" folder named by "Sysdir".
struct SystemFolder {
    SystemFolder() {
        std::filesystem::copy(kFixtures / "system", folder.path(), std::filesystem::copy_options::recursive);
        HKEY key = nullptr;
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, CISysdata::GetSysKey(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr);
        const std::string path = folder.path().string();
        // The length includes the terminating zero, as REG_SZ data requires.
        RegSetValueExA(key, "Sysdir", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                       static_cast<DWORD>(path.size() + 1));
        RegCloseKey(key);
    }
    TempDir folder;
};

}  // namespace

std::string StoreFixturePath(const std::string& name) { return (kFixtures / name).string(); }

std::vector<std::string> Texts(const CStringArray& texts) {
    std::vector<std::string> out;
    for (const CString& text : texts) out.push_back(text.str());
    return out;
}

std::string DumpTree(CXMLBase& node, int depth) {
    std::string text(static_cast<std::size_t>(depth), ' ');
    text += "[" + node.GetClassIndex().str() + "] " + node.GetNodeName().str() + " #" + node.GetNodeIndex().str() +
            " (" + node.GetItemName().str() + ")";
    CStringArray attributes;
    node.GetDataList(attributes);
    // The list alternates name and value; the at + 1 bound drops a last name without a value
    // instead of reading past the end.
    for (INT_PTR at = 0; at + 1 < attributes.GetSize(); at += 2)
        text += " " + attributes[at].str() + "=" + attributes[at + 1].str();
    text += "\n";
    // A node may give no iterator, in which case only its own line is written. The iterator comes
    // from the node and is handed back to it.
    if (CXMLIterator* children = node.CreateIterator()) {
        for (children->First(); !children->IsDone(); children->Next())
            text += DumpTree(*children->CurrentItem(), depth + 1);
        node.DeleteIterator(children);
    }
    return text;
}

// gtest calls this once for each suite derived from the fixture, but the function-local static is
// built only the first time.
void StoreTest::SetUpTestSuite() { static const SystemFolder systemFolder; }

void StoreTest::SetUp() {
    storePath = dir.File("PvAttribStore.xml");
    // Closes attribute databases that an earlier test opened, so its rows cannot supply features
    // here.
    IOwnItemAttrib::ReleaseAll();
    OpenTemplate();
}

void StoreTest::OpenTemplate() {
    ComPar = CComPar();
    // Overwriting is needed because a test may call this again to discard its edits.
    std::filesystem::copy_file(StoreFixturePath("PvAttribStore.xml"), storePath,
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(CIAttDataFile::Open(storePath.c_str()));
}

void StoreTest::Reopen() {
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with its next
    // line.
    ASSERT_TRUE(CIAttDataFile::Save());
    ComPar = CComPar();
    ASSERT_TRUE(CIAttDataFile::Open(storePath.c_str()));
}

void StoreTest::UseItemAttDatabase(const std::string& rows) {
    const std::string path = dir.Write("ItemAtt.mdb", "");
    CADODatabase maker;
    ASSERT_TRUE(maker.Open(("Data Source=" + pv::ado::QuoteConnectionValue(path)).c_str()));
    const std::string script =
        "CREATE TABLE ItemAtt(ID INTEGER PRIMARY KEY, QDNum TEXT, QDAtt TEXT, NAME TEXT);" + rows;
    ASSERT_TRUE(maker.Execute(script.c_str())) << maker.GetLastErrorString().GetString();
    // The connection that made the table is closed before the lookups open the same file.
    maker.Close();
    IOwnItemAttrib::InitialDb(path.c_str());
}

}  // namespace pv::test
