// User-defined data files: definitions that load (archive exceptions of a damaged file
// are the reader's answer) store to bytes that load to the same definitions and store
// the same bytes.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "CustomDefs/CustomDefs.h"
#include "fuzz_support.h"
#include "mfc/exceptions.h"
#include "mfc/file.h"

namespace {

// Loads the definitions from the bytes; false when the archive refuses them.
bool Load(std::string_view bytes) {
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    try {
        CArchive archive(&file, CArchive::load);
        CFaceUserDef::Serialize(archive);
        archive.Close();
    } catch (const CException&) {
        return false;
    }
    return true;
}

std::string Store() {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    CFaceUserDef::Serialize(archive);
    archive.Close();
    return std::string(file.Bytes().begin(), file.Bytes().end());
}

// The texts of a node and of everything below it: its tree data, and a span's point
// list and mezzanine.
void AddNode(long id, CStringArray& texts) {
    CStringArray data;
    CFaceUserDef::getTreeData(id, data);
    texts.Append(data);
    CString points;
    int type = 0;
    double h = 0, h1 = 0;
    CString list1, list2;
    if (CFaceUserDef::GetUserPicData(id, nullptr, nullptr, &points, nullptr, nullptr, nullptr, nullptr, nullptr) &&
        CFaceUserDef::GetKuaData(id, type, h, h1, list1, list2)) {
        texts.Add(points);
        CString values;
        values.Format("%d %.17g %.17g", type, h, h1);
        texts.Add(values);
        texts.Add(list1);
        texts.Add(list2);
    }
    for (INT_PTR i = 6; i < data.GetSize(); i += 4) AddNode(std::atol(data[i].GetString()), texts);
}

// Every name and value, and the frame tree, one text a line; nothing when a text would
// not be stored as it was read (see SurvivesCodePage936).
std::optional<std::string> Listing() {
    CStringArray texts;
    CFaceUserDef::GetDefinitions(texts);
    const long folder = CFaceUserDef::getFoldProp(CFaceUserDef::kFrameFolder);
    if (folder >= 0) AddNode(folder, texts);
    return pv::fuzz::CodePage936Listing(texts);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CFaceUserDef::Clear();
    if (!Load(pv::fuzz::AsText(data, size))) return 0;
    const std::optional<std::string> read = Listing();
    if (!read) return 0;
    const std::string first = Store();
    pv::fuzz::Require(Load(first), "stored definitions load");
    pv::fuzz::RequireSame(*read, Listing().value_or("(a text that does not survive the code page)"),
                          "stored definitions load the same");
    pv::fuzz::RequireSame(first, Store(), "loaded definitions store the same bytes");
    return 0;
}
