#pragma once
// A wizard plug-in for the host's tests: it answers as the test tells it and keeps what
// the host handed it. The test reaches both through the module's two extra exports.

#include <vector>

#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CWnd;

struct TestWizardAnswer {
    bool confirm = true;
    CString name;
    std::vector<CString> parameters;  // the text handed back on OK
    std::vector<CString> steelRows;
    std::vector<CString> boltRows;
};

struct TestWizardCalls {
    int runs = 0;
    CString wizName;
    CString dataFolder;
    int isNew = -1;
    std::vector<CString> textIn;
    CWnd* owner = nullptr;
    // Each call's name in the order the host made them.
    std::vector<CString> order;
};

extern "C" {
typedef TestWizardAnswer* (*TestWizardAnswerFn)();
typedef TestWizardCalls* (*TestWizardCallsFn)();
}
