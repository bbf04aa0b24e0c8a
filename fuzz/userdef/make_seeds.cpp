// Seeds for the user-defined data harness, stored by the definitions themselves: none,
// a few with Chinese texts and an empty value, and one with a text long enough for the
// archive's longer length form.
#include <string>

#include "CustomDefs/CustomDefs.h"
#include "fuzz_support.h"
#include "mfc/file.h"

namespace {

void Store(const CStringArray& namesAndValues, const std::string& path) {
    CFaceUserDef::SetDefinitions(namesAndValues);
    CFile file;
    pv::fuzz::Require(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite), "cannot write " + path);
    CArchive archive(&file, CArchive::store);
    CFaceUserDef::Serialize(archive);
    archive.Close();
    file.Close();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    CStringArray texts;
    Store(texts, folder + "/none.dat");
    texts.Add("工程名称");
    texts.Add("钢结构厂房");
    texts.Add("Designer");
    texts.Add("");
    texts.Add("Scale");
    texts.Add("1:100");
    Store(texts, folder + "/three.dat");
    texts.Add("Notes");
    texts.Add(CString(std::string(300, 'n').c_str()));
    Store(texts, folder + "/long-text.dat");
    return 0;
}
