#pragma once
// Dialogs from templates. Each library keeps its dialog templates as data (id,
// caption, size and controls in dialog units) and registers them when it loads; a
// dialog built on a template id finds it there, in its own library first.
//
// A modal dialog (DoModal) disables its owner, runs OnInitDialog and then hands
// itself to the dialog backend (pv::ui::DialogBackend), which plays the user until a
// handler ends the dialog. A dialog the backend leaves open is cancelled. A modeless
// dialog (Create) stays open until it is destroyed.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "mfc/controls.h"
#include "mfc/data_exchange.h"
#include "mfc/wnd.h"

namespace pv::mfc {

enum class ControlKind {
    Static,  // text
    GroupBox,  // a frame with a caption around a group
    Picture,  // a bitmap, icon or frame static
    Edit,
    PushButton,
    DefPushButton,
    CheckBox,  // an automatic check box
    RadioButton,  // an automatic radio button
    ComboBox,  // style picks CBS_DROPDOWN (default) or CBS_DROPDOWNLIST, CBS_SORT
    ListBox,
    ListView,  // report view
    TreeView,
    Tab,
    Spin,
    Progress,
    ScrollBar,
    Custom  // a window of its own class, made by the dialog (a placeholder until then)
};

struct DialogItem {
    UINT id = 0;
    ControlKind kind = ControlKind::Static;
    const char* text = "";
    int x = 0;  // dialog units
    int y = 0;
    int cx = 0;
    int cy = 0;
    DWORD style = 0;  // added to the kind's own styles (WS_GROUP, CBS_SORT, ES_NUMBER ...)
    const char* name = nullptr;  // the name scripts may use for the control ("IDC_NAME")
    bool visible = true;
    const char* className = nullptr;  // for Custom
};

struct DialogTemplate {
    UINT id = 0;
    const char* caption = "";
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    std::vector<DialogItem> items;
    DWORD style = 0;  // WS_CHILD for property pages and bars
};

// Adds a library's template to the templates known while the library is loaded.
class DialogTemplateRegistration {
public:
    explicit DialogTemplateRegistration(const DialogTemplate& dialogTemplate);
    ~DialogTemplateRegistration();
    DialogTemplateRegistration(const DialogTemplateRegistration&) = delete;
    DialogTemplateRegistration& operator=(const DialogTemplateRegistration&) = delete;

private:
    const DialogTemplate* template_;
};

// The template with that id: the one of the module given first, else the only one
// registered; null when there is none or several and none in that module.
const DialogTemplate* FindDialogTemplate(UINT id, HMODULE preferredModule);

// The control class a template item is created as.
std::unique_ptr<CWnd> MakeControlObject(ControlKind kind);
const char* ControlClassName(ControlKind kind);
DWORD ControlStyle(const DialogItem& item);

}  // namespace pv::mfc

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    // Creates the dialog modeless; it shows when its template style or the caller says so.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    virtual BOOL OnInitDialog();
    // Ends a modal dialog with the result; hides a modeless one.
    void EndDialog(int result);

    UINT GetTemplateId() const { return m_nIDTemplate; }
    const pv::mfc::DialogTemplate* GetTemplate() const { return template_; }
    BOOL IsModal() const { return modal_ ? TRUE : FALSE; }
    // True once EndDialog ran in the current modal run.
    bool HasEnded() const { return ended_; }
    INT_PTR GetModalResult() const { return m_nModalResult; }

    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl();

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    virtual void OnOK();
    virtual void OnCancel();
    // Builds the window and its controls from the template and initialises it; a
    // non-zero style replaces the template's (pages are children whatever they say).
    BOOL CreateFromTemplate(const pv::mfc::DialogTemplate& dialogTemplate, CWnd* parent, DWORD style = 0);
    // The modal run over a template the dialog already has.
    INT_PTR RunModal(const pv::mfc::DialogTemplate& dialogTemplate);

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;
    INT_PTR m_nModalResult = -1;

    DECLARE_MESSAGE_MAP()

private:
    const pv::mfc::DialogTemplate* FindOwnTemplate(UINT id) const;

    const pv::mfc::DialogTemplate* template_ = nullptr;
    bool modal_ = false;
    bool ended_ = false;
};

namespace pv::ui {

class DialogDriver;

// Plays the user of a modal dialog. RunModal returns when the dialog has ended or
// when the backend has nothing more to do (the dialog is then cancelled).
class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    virtual void RunModal(CDialog& dialog) = 0;
    // A file dialog: the chosen path(s), or nothing for Cancel.
    virtual std::vector<std::string> ChooseFiles(const std::string& title, bool open) = 0;
};

// A script line that does not fit the dialog it was meant for: the dialog was cancelled
// and the run should stop. The text is "<script>:<line>: <reason>".
class ScriptFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The backend of the host and of tests that run scripts: answers from the "@dialog"
// lines of the running script (win32/script_source.h), Cancel without one. Prints one
// line per modal dialog when it ends: Dialog "<caption>" (<id>): <result>. A line that
// does not fit cancels the dialog and then throws ScriptFault out of DoModal.
class ScriptedDialogBackend : public DialogBackend {
public:
    void RunModal(CDialog& dialog) override;
    std::vector<std::string> ChooseFiles(const std::string& title, bool open) override;
};

// A test's backend: each modal run takes the next queued answer, a function that plays
// the dialog through a driver; with none queued the dialog is cancelled. File dialogs
// take queued paths (an empty list is Cancel).
class QueuedDialogBackend : public DialogBackend {
public:
    using Answer = std::function<void(DialogDriver&)>;
    void Queue(Answer answer) { answers_.push_back(std::move(answer)); }
    void QueueFiles(std::vector<std::string> paths) { files_.push_back(std::move(paths)); }
    void RunModal(CDialog& dialog) override;
    std::vector<std::string> ChooseFiles(const std::string& title, bool open) override;
    // The template ids of the modal dialogs run so far, and their results.
    const std::vector<std::pair<UINT, INT_PTR>>& Runs() const { return runs_; }
    std::size_t PendingAnswers() const { return answers_.size(); }

private:
    std::vector<Answer> answers_;
    std::vector<std::vector<std::string>> files_;
    std::vector<std::pair<UINT, INT_PTR>> runs_;
};

DialogBackend& CurrentDialogBackend();
// Installs a backend (not owned; null restores the scripted one); returns the previous.
DialogBackend* SetDialogBackend(DialogBackend* backend);

class ScopedDialogBackend {
public:
    explicit ScopedDialogBackend(DialogBackend& backend) : previous_(SetDialogBackend(&backend)) {}
    ~ScopedDialogBackend() { SetDialogBackend(previous_); }
    ScopedDialogBackend(const ScopedDialogBackend&) = delete;
    ScopedDialogBackend& operator=(const ScopedDialogBackend&) = delete;

private:
    DialogBackend* previous_;
};

}  // namespace pv::ui
