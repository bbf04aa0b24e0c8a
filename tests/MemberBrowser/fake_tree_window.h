#pragma once
// The component tree over the fake model, in a window of its own, with the floor rows
// inserted.

#include <gtest/gtest.h>

#include "component_tree.h"
#include "fake_tree_model.h"
#include "mfc/window_system.h"

namespace memberbrowser::test {

class FakeTreeWindow {
public:
    void Open() {
        ASSERT_TRUE(parent_.Create("TreeHost", "", WS_OVERLAPPED, CRect(0, 0, 400, 800), nullptr, 0));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 300, 700), &parent_, 1002));
        CStringArray rows;
        model.FloorRows(rows);
        tree.InsertRows(rows, false);
    }
    ~FakeTreeWindow() { pv::ui::DestroyAllWindows(); }

    FakeTreeModel model;
    CMyTreeCtrl tree{model};

private:
    CWnd parent_;
};

}  // namespace memberbrowser::test
