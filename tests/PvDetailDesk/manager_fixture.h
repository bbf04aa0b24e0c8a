#pragma once
// A gallery manager over a gallery of the fixture library in a temporary folder: the
// project's equipment folder "equ" (the holder 单梁吊车 with its files), the project
// folder "prj" and the system folder "sys"; the dialog made hidden over them, its
// scratch folder in the test's own temporary folder, and every message box recorded.
#include <memory>
#include <string>
#include <vector>

#include "PvDetailDesk/EquipMngDlg.h"
#include "gallery_fixture.h"
#include "win32/message_sink.h"

namespace gallerytest {

class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The dialog over the folders (made again when called again).
    CEquipMngDlg& Open(bool readOnly = false, int mode = 0);
    // Selects the tree node of a name path; false when the tree has none.
    bool SelectPath(const CString& namePath);
    std::vector<std::string> ListItems() const;
    int SelectedItem() const;
    // The user's right click on the tree node of a name path, or on a list item.
    void RightClickTree(const CString& namePath);
    void RightClickList(int index);
    // The tree as indented lines of its items' texts.
    std::string TreeDump() const;
    std::string Equ(const std::string& name) const { return equ_ + "/" + name; }

    pv::test::TempDir dir_;
    std::string equ_, prj_, sys_, tmp_;
    std::unique_ptr<CEquipMngDlg> dialog_;
    pv::ui::RecordingMessageSink sink_;
    pv::ui::ScopedMessageSink scope_{sink_};
};

}  // namespace gallerytest
