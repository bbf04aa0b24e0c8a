/*
 * Gives each test a new project with an empty, writable component tree, plus helpers that fill,
 * search and serialize that tree. SetUp builds the project and tree before any helper may run, and
 * TearDown clears the model, which is static state shared by all tests. The row builders append
 * texts to arrays that CreateBeam and CreateWizard pass to the model, and TreeBytes then shows the
 * result as bytes.
 */
#include "model_fixture.h"

#include "ShareFacts/ComData.h"
#include "mfc/archive.h"
#include "mfc/file.h"

namespace pv::test {

void ModelTest::SetUp() {
    ProjectTest::SetUp();
    // The system folder as the installation names it (read when libraries load).
    CComData::SetComParSysDir(SystemFolder().c_str());
    NewProject();
    projectDir_ = CComData::GetComParPrjDir();
    // Clear alone leaves a tree that may not replace an existing result file; InitResultStru
    // builds one that may, so the order matters.
    CFaceUser::Clear();
    CFaceUser::SetShowAllAccPic(true);
    ASSERT_TRUE(CFaceUser::InitResultStru());
}

void ModelTest::TearDown() { CFaceUser::Clear(); }

std::string ModelTest::ResultFile() const { return std::string(projectDir_.GetString()) + "/result.gr"; }

std::string ModelTest::TreeBytes() {
    CMemFile memory;
    CArchive ar(&memory, CArchive::store);
    CFaceUser2::Serialize(ar, 0, CString(), CString());
    // Closing flushes what the archive still buffers, so it must come before the bytes are read.
    ar.Close();
    return std::string(memory.Bytes().begin(), memory.Bytes().end());
}

MEMBERMODEL::IObBase* FindNode(long id) {
    std::vector<MEMBERMODEL::IObBase*> work{dynamic_cast<MEMBERMODEL::IObBase*>(IResultQuery::GetBuildObj())};
    // Breadth-first by index, because push_back may reallocate the vector and would invalidate
    // iterators.
    for (size_t i = 0; i < work.size(); ++i) {
        if (work[i]->GetID() == id) return work[i];
        CObArray children;
        work[i]->GetChildren(children);
        for (CObject* child : children) work.push_back(dynamic_cast<MEMBERMODEL::IObBase*>(child));
    }
    return nullptr;
}

// The order is positional: eleven fixed places, then name and value pairs. A length of 6000
// becomes "6000.0" and a weight of 220.2 becomes "220.200".
void AddSteelTexts(CStringArray& texts, int secType, const char* size, double length, double weight, int count,
                   const char* name) {
    CString text;
    text.Format("%d", secType);
    texts.Add(text);
    texts.Add(size);
    texts.Add("1");
    text.Format("%.1f", length);
    texts.Add(text);
    texts.Add("L*g");
    text.Format("%.3f", weight);
    texts.Add(text);
    texts.Add("1.500");
    text.Format("%d", count);
    texts.Add(text);
    texts.Add("0");
    texts.Add("0");
    texts.Add(name);
    texts.Add("MATNAME");
    texts.Add("Q235B");
    texts.Add("BAK");
    texts.Add("steel remark");
}

void AddBoltTexts(CStringArray& texts, double diameter, int number, const char* matName) {
    CString text;
    texts.Add("3");
    texts.Add("3");
    texts.Add("7");
    text.Format("%.1f", diameter);
    texts.Add(text);
    texts.Add("60");
    text.Format("%d", number);
    texts.Add(text);
    texts.Add("");
    texts.Add("MATNAME");
    texts.Add(matName);
    texts.Add("BAK");
    texts.Add("bolt remark");
}

void AddCalcTexts(CStringArray& texts, const char* item, double quantity, const char* remark) {
    CString text;
    texts.Add("1A");
    texts.Add(item);
    texts.Add("m2");
    // Six decimals, so 12.5 becomes "12.500000"; the formula text "2*3" below stays the same
    // whatever the quantity.
    text.Format("%f", quantity);
    texts.Add(text);
    texts.Add("2*3");
    texts.Add("1");
    texts.Add("");
    texts.Add("");
    texts.Add(remark);
    texts.Add("BAK");
    texts.Add("item bak");
}

int CreateWizard(const char* name, CStringArray* steel, CStringArray* bolts, CStringArray* calc) {
    CStringArray rows;
    CFaceUser::GetTreeStrAryByFloor1(&rows);
    CString text = name;
    // The rows lie flat, six texts each: building, floor "0", floor "1". Index 14 is 2*6+2, the id
    // of floor "1".
    return CFaceUser::CreateWizCom(text, nullptr, steel, bolts, calc, atol(rows[14]));
}

int CreateBeam(const char* handle, CStringArray* steel, CStringArray* bolts, CStringArray* calc, const char* mainHandle,
               const char* name) {
    // Keys and values alternate, so each key must be followed directly by its value.
    CStringArray keys;
    keys.Add("SECTYPE");
    keys.Add("1");
    keys.Add("SECSIZE");
    keys.Add("HN300*150");
    return CFaceUser::CreatePicComponent("1", CString("钢结构\\梁\\主梁\\") + name, handle, CString("pos-") + handle,
                                         mainHandle, &keys, nullptr, nullptr, steel, bolts, calc);
}

}  // namespace pv::test
