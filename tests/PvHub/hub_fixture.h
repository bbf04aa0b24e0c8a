#pragma once
// What the modelling module's tests stand on: a system folder of their own (copied
// from the generated one), a project made from its template, and an attribute bar
// whose choice a test sets.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PvHub/AttributeBar.h"
#include "mfc/cstring.h"
#include "mfc/dialog_driver.h"
#include "temp_dir.h"

namespace pv::test {

// The system folder the tests share, registered as the installation's.
std::string HubSystemFolder();

// The texts of an item's name/value list in the open project's attribute store.
std::vector<std::string> StoredDataList(const CString& path);
// Takes the item out of the open project's attribute store (a store that lacks it).
void RemoveStoreItem(const CString& path);

// Shows the dialog modally, played by `user`; its result.
INT_PTR RunModal(CDialog& dialog, std::function<void(pv::ui::DialogDriver&)> user);

// A new project from the system template, open while the test runs.
class HubProjectTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TempDir folder_;
};

// An attribute bar that keeps what it was asked and answers what a test chose.
class FakeAttributeBar : public pvhub::AttributeBar {
public:
    FakeAttributeBar() { pvhub::SetAttributeBar(this); }
    ~FakeAttributeBar() override { pvhub::SetAttributeBar(nullptr); }

    void BarSetCurObj(const CString& bigType, const CStringArray* smallTypes) override;
    void SetEnableSmalls(const CStringArray& smallTypes) override;
    CString CurSysCode() override { return sysCode; }
    CString BarGetCurAttname() override { return attName; }

    CString sysCode;
    CString attName;
    std::string shownBigType;
    std::vector<std::string> shownSmallTypes;
    int freedSmalls = 0;  // SetEnableSmalls with an empty array
};

}  // namespace pv::test
