// Seeds for the user-defined data harness, stored by the definitions themselves: none,
// a few with Chinese texts and an empty value, one with a text long enough for the
// archive's longer length form, and frames of the frame wizard: spans with outlines,
// mezzanines of each kind, and a tree with a deleted frame and a renamed span.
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

    // Frames: two frames, spans with outlines and mezzanines.
    const long frames = CFaceUserDef::FoldNew(0, CFaceUserDef::kFrameFolder, "刚架");
    const long first = CFaceUserDef::TreeNew(frames, CFaceUserDef::kFrame, "GJ1");
    const long span1 = CFaceUserDef::TreeNew(first, CFaceUserDef::kSpan, "GJ1-1");
    const long span2 = CFaceUserDef::TreeNew(first, CFaceUserDef::kSpan, "GJ1-1");
    CFaceUserDef::SetUserPicData(span1, "0\t0\t0\t-6000\t9000\t-6900\t18000\t-6000\t18000\t0");
    CFaceUserDef::SetUserPicData(span2, "0\t0\t0\t-6000\t12000\t-6000\t12000\t0");
    CFaceUserDef::SetKuaData(span1, 3, 3000, 3500.5, "1000,2000", "3000");
    CFaceUserDef::SetKuaData(span2, 4, 3600, 0, "6000,6000", "");
    const long second = CFaceUserDef::TreeNew(frames, CFaceUserDef::kFrame, "GJ1");
    CFaceUserDef::SetKuaData(CFaceUserDef::TreeNew(second, CFaceUserDef::kSpan, "GJ2-1"), 2, 1000, 0, "1000", "");
    Store(texts, folder + "/frames.dat");
    // A deleted frame leaves its ids unused; a renamed span keeps its data.
    CFaceUserDef::TreeDel(first);
    CFaceUserDef::ReName(CFaceUserDef::getIdByName_ForFrame(7, "GJ2-1"), "边跨");
    Store(CStringArray(), folder + "/frames-edited.dat");
    return 0;
}
