#pragma once
// The docked bar "构件显示控制" holding the display-control tree, and the editor
// reactor that gives the tree the layers of every drawing opened.
#include "adui/AdUiDockControlBar.h"
#include "aced/command_runner.h"
#include "body_disp_tree.h"

class CBodyDispReactor : public AcEditorReactor {
public:
    explicit CBodyDispReactor(CBodyDispTree* tree) : tree_(tree) {}
    void endDwgOpen(const ACHAR* filename) override;

private:
    CBodyDispTree* tree_;
};

class bodydia : public CAdUiDockControlBar {
    DECLARE_DYNCREATE(bodydia)
public:
    bodydia() : CAdUiDockControlBar(2) {}
    ~bodydia() override;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool CanFrameworkTakeFocus() override;
    void SizeChanged(CRect* rect, BOOL floating, int flags) override;
    BOOL Create(CWnd* parent, LPCTSTR title) override;

    CBodyDispTree& Tree() { return tree_; }
    // Rebuilds and fills the "CAD图层" branch and ticks every item.
    void Refresh();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    DECLARE_MESSAGE_MAP()

private:
    CBodyDispTree tree_;
    CBodyDispReactor* reactor_ = nullptr;
};

namespace viewswitch {
// Writes [PartBar] Show of the system settings file.
void WriteShowSetting(bool shown);
}  // namespace viewswitch
