#pragma once
// The component manager's frame: shown maximised in place of the CAD window, with the
// component tree docked at the left and the grid area in its view. Closing it only
// hides it and asks the host to show the CAD window again.

#include <memory>

#include "browser_view.h"
#include "command_manager.h"
#include "director/gj_direct.h"
#include "mat_show_setting.h"
#include "toolbar_manager.h"
#include "mfc/control_bar.h"
#include "mfc/frame_script.h"
#include "record_types.h"
#include "section_bar.h"
#include "tree_bar.h"
#include "wizard/com_plug_mng.h"

namespace memberbrowser {

// How the window's other objects reach the frame.
class IFrameService {
public:
    virtual ~IFrameService() = default;
    virtual CWnd* GetFrameWnd() = 0;
    virtual CString GetModuleDir() = 0;
    virtual CCmdMng* GetCmdMng() = 0;
};

class CMainFrame : public CFrameWnd, public IFrameService, public pv::ui::ScriptableFrame {
    DECLARE_DYNAMIC(CMainFrame)
public:
    static constexpr UINT kTreeBarId = 59425;
    static constexpr UINT kSectionBarId = 59426;
    static constexpr UINT kViewId = 59648;

    CMainFrame() = default;
    ~CMainFrame() override;

    // Creates the hidden window with its bars and view; false (nothing left) on failure.
    bool CreateFrame();
    // Titles the window after the project file, rebuilds the tree and shows the window
    // maximised; false when the view has no document.
    bool ShowFor(const CString& projectFile);
    // The model under the window is gone: no project's title or tree stays on show.
    void ForgetProject();

    CWnd* GetFrameWnd() override { return this; }
    CString GetModuleDir() override;
    CCmdMng* GetCmdMng() override { return commands_.get(); }

    CDlgTreeBar& TreeBar() { return treeBar_; }
    CDlgGjBar& SectionBar() { return sectionBar_; }
    CmemberbrowserView* ActiveView() { return view_; }
    CMatShowSetting& DisplaySetting() { return *display_; }
    CToolBarMng& ToolBars() { return *toolbars_; }
    bool IsMaximised() const { return maximised_; }
    CComPlugMng& Plugins() { return *plugs_; }
    CGjDirect& Director() { return *director_; }

    // What a script does as the user (frame_script_target.cpp).
    void ScriptSelect(const std::string& path, int keys) override;
    void ScriptExpand(const std::string& path, bool expand) override;
    void ScriptDoubleClick(const std::string& path) override;
    std::string ScriptCommand(const std::string& command) override;
    std::string ScriptCommandState(const std::string& command) override;
    std::string ScriptDumpTree() override;
    std::string ScriptDumpGrid(const std::string& grid) override;
    std::string ScriptDumpToolbars() override { return toolbars_->Describe(); }
    void ScriptClose() override;
    std::string ScriptContextMenu(const std::string& path, const std::string& command) override;
    // Grid cells, the count field and the two pop-ups (frame_script_edit.cpp).
    std::string ScriptEdit(const std::vector<std::string>& words) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnClose();
    // The two ranges of the command objects, run and asked for their state by id.
    afx_msg void OnManagedCommand(UINT id);
    afx_msg void OnUpdateManagedCommand(CCmdUI* cmdUI);
    afx_msg void OnToolTipTextA(UINT id, NMHDR* header, LRESULT* result);
    afx_msg void OnToolTipTextW(UINT id, NMHDR* header, LRESULT* result);
    // The pop-ups over the steel grid report here (frame_director.cpp).
    afx_msg LRESULT OnTipChosen(WPARAM, LPARAM);
    // The pop-ups stay where they were placed: moving the frame hides them.
    afx_msg void OnMove(int x, int y);
    afx_msg LRESULT OnParamInput(WPARAM, LPARAM);
    afx_msg LRESULT OnHideParamInput(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    bool CreateClient();
    // Attaches the tree, the figure fields and the grids to the grid director.
    void WireDirector();
    HTREEITEM ItemOfPath(const std::string& path);
    // The registered command of an id or name, with whether it is enabled now.
    IPVSSCmd& ScriptedCommand(const std::string& command, bool& enabled);
    // The command a tool-tip request names: its id, or the control id of its window.
    static UINT ToolCommand(const NMHDR& header, UINT flags);

    // First, so that it outlives every control that reports to it.
    std::unique_ptr<CGjDirect> director_ = std::make_unique<CGjDirect>();
    CDlgTreeBar treeBar_;
    CDlgGjBar sectionBar_;
    std::unique_ptr<CDataRecordMng> records_ = std::make_unique<CDataRecordMng>();
    std::unique_ptr<CToolBarMng> toolbars_ = std::make_unique<CToolBarMng>();
    std::unique_ptr<CCmdMng> commands_ = std::make_unique<CCmdMng>();
    std::unique_ptr<CMatShowSetting> display_ = std::make_unique<CMatShowSetting>();
    std::unique_ptr<CComPlugMng> plugs_ = std::make_unique<CComPlugMng>();
    CmemberbrowserView* view_ = nullptr;
    bool maximised_ = false;
};

// Reaches the frame, its view and its tree from command code.
class CFaceUI {
public:
    CMainFrame* Frame() const;
    CmemberbrowserView* View() const;
    CMyTreeCtrl* Tree() const;
};

}  // namespace memberbrowser
