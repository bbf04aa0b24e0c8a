// The test plug-in: one wizard object, the same on every call of the export.
#include "test_wizard.h"

#include "ComWizard/IFaceForComWiz.h"

// C linkage keeps the exported names unmangled, so GetProcAddress finds them by plain strings such
// as TestWizardAnswerOf.
#define PV_TEST_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Shared with the test through the exported pointers: the test sets the answer before a run and
// reads the calls after it.
TestWizardAnswer answer;
TestWizardCalls calls;

void Fill(CStringArray& out, const std::vector<CString>& texts) {
    out.RemoveAll();
    for (const CString& text : texts) out.Add(text);
}

class TestWizard : public IFaceForComWiz {
public:
    void SetWizName(const CString& name) override {
        calls.order.push_back("SetWizName");
        calls.wizName = name;
    }
    void SetDataFolder(const CString& folder) override {
        calls.order.push_back("SetDataFolder");
        calls.dataFolder = folder;
    }
    bool RunWizard(CStringArray* text, int isNew, CString* comName, CWnd* owner) override {
        calls.order.push_back("RunWizard");
        ++calls.runs;
        calls.isNew = isNew;
        calls.owner = owner;
        // Copied before Fill overwrites the same array, which carries the parameters both in and
        // out.
        calls.textIn.assign(text->GetData(), text->GetData() + text->GetSize());
        // Cleared before the confirm check, so a cancelled run leaves no rows of an earlier run
        // for GetRows.
        steel_.RemoveAll();
        bolt_.RemoveAll();
        if (!answer.confirm) return false;
        *comName = answer.name;
        Fill(*text, answer.parameters);
        Fill(steel_, answer.steelRows);
        Fill(bolt_, answer.boltRows);
        return true;
    }
    void GetRows(int which, CStringArray* rows) override {
        calls.order.push_back(which == 0 ? "GetRows 0" : "GetRows 1");
        if (which == 0) rows->Copy(steel_);
        if (which == 1) rows->Copy(bolt_);
    }

private:
    CStringArray steel_;
    CStringArray bolt_;
};

}  // namespace

PV_TEST_EXPORT IFaceForComWiz* GetIFWizCom() {
    // Being static, it keeps the rows of RunWizard for later GetRows calls; the caller must not
    // delete it.
    static TestWizard wizard;
    return &wizard;
}

PV_TEST_EXPORT TestWizardAnswer* TestWizardAnswerOf() { return &answer; }
PV_TEST_EXPORT TestWizardCalls* TestWizardCallsOf() { return &calls; }
