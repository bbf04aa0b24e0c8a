#pragma once
// Playing the user of an open dialog: find the dialog, find its controls (by id, by
// the name its template gives them, or by IDOK, IDCANCEL ...), type into them, check,
// select, click and double-click, close with OK or Cancel, and dump the dialog's state
// as text. Every action reaches the dialog as the messages a real user's action would
// send, and the posted messages are pumped after each one.
//
// What an action does depends on the kind of control; each kind has an adapter, found
// along the control's run-time class chain, so a library adds a kind of its own with
// RegisterControlAdapter. An action a control cannot take, a missing control or item,
// or a disabled control is a fault of the script: DriverError.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "mfc/dialog.h"

namespace pv::ui {

class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the user does to one kind of control. `item` names an item of the control:
// its text (a tree item by its path of texts separated by "\") or "#n" for the n-th
// (from 0). Kinds override what they support; the rest throws DriverError.
class ControlAdapter {
public:
    virtual ~ControlAdapter() = default;
    virtual std::string Kind(const CWnd& control) const = 0;
    virtual void SetText(CWnd& control, const std::string& text);
    virtual void Check(CWnd& control, const std::optional<std::string>& item, int state);
    virtual void Select(CWnd& control, const std::string& item);
    virtual void Click(CWnd& control, const std::optional<std::string>& item);
    virtual void DoubleClick(CWnd& control, const std::optional<std::string>& item);
    // A right click on the control or one of its items (what opens a pop-up menu).
    virtual void RightClick(CWnd& control, const std::optional<std::string>& item);
    // Types the text into the label edit under way and presses Enter; no text is Escape.
    virtual void EndLabelEdit(CWnd& control, const std::optional<std::string>& text);
    // The control's state after the common part (id, kind, text, flags), as extra text:
    // " key=value" pairs and, for controls with items, following lines indented by 4.
    virtual std::string Describe(const CWnd& control) const;
};

void RegisterControlAdapter(const CRuntimeClass* runtimeClass, std::shared_ptr<ControlAdapter> adapter);
void UnregisterControlAdapter(const CRuntimeClass* runtimeClass);

// Registers an adapter for as long as the object lives. A library that brings its own
// control kinds keeps one as a static, so its adapters leave the registry when the library
// is unloaded and nothing calls into code that is gone.
class ControlAdapterRegistration {
public:
    ControlAdapterRegistration(const CRuntimeClass* runtimeClass, std::shared_ptr<ControlAdapter> adapter)
        : runtimeClass_(runtimeClass) {
        RegisterControlAdapter(runtimeClass, std::move(adapter));
    }
    ~ControlAdapterRegistration() { UnregisterControlAdapter(runtimeClass_); }
    ControlAdapterRegistration(const ControlAdapterRegistration&) = delete;
    ControlAdapterRegistration& operator=(const ControlAdapterRegistration&) = delete;

private:
    const CRuntimeClass* runtimeClass_;
};
// The adapter of the control's class or its nearest base that has one.
ControlAdapter& AdapterOf(const CWnd& control);

// "#3" -> 3; anything else is a text.
std::optional<int> ItemIndex(const std::string& item);

class DialogDriver {
public:
    explicit DialogDriver(CWnd& dialog) : dialog_(&dialog) {}

    // The newest open dialog built on that template, or with exactly that caption.
    static std::optional<DialogDriver> Find(UINT templateId);
    static std::optional<DialogDriver> FindByCaption(const std::string& caption);

    CWnd& Window() const { return *dialog_; }
    CDialog* Dialog() const { return dynamic_cast<CDialog*>(dialog_); }

    // A control by number ("1001"), by the template's name for it, or IDOK, IDCANCEL,
    // IDYES, IDNO, IDABORT, IDRETRY, IDIGNORE.
    CWnd& Control(const std::string& reference) const;
    UINT ControlId(const std::string& reference) const;

    void SetText(const std::string& control, const std::string& text);
    void Check(const std::string& control, int state = BST_CHECKED);
    void CheckItem(const std::string& control, const std::string& item, int state = BST_CHECKED);
    void Select(const std::string& control, const std::string& item);
    void Click(const std::string& control);
    void ClickItem(const std::string& control, const std::string& item);
    void DoubleClick(const std::string& control, const std::string& item);
    void RightClick(const std::string& control, const std::optional<std::string>& item);
    void EndLabelEdit(const std::string& control, const std::optional<std::string>& text);
    // Presses the dialog's OK or Cancel (Enter or Escape when it has no such button).
    void Ok() { Press(IDOK); }
    void Cancel() { Press(IDCANCEL); }
    void Close();

    // Whether the dialog is still open (a modal one: not ended).
    bool IsOpen() const;

    // The dialog and its controls as text, one control per line in creation order.
    std::string Dump() const;

private:
    void Press(int id);
    CWnd& Usable(const std::string& reference) const;
    CWnd* dialog_;
};

// Applies one "@dialog" directive (without the keyword) to the dialog; see
// docs/cadhost.md. Throws DriverError for a directive it cannot apply.
void ApplyDirective(DialogDriver& driver, const std::string& arguments);
// Applies one "@window" directive (without the keyword): "<window> <action> ...", the
// window named by its template id or its caption (a modeless dialog, or any window
// inside a top-level one, such as a bar of the main window), the action one of
// "@dialog"'s ("dump" also prints whether the window is shown). "dump" of a window that
// is not open says so; any other action on it throws DriverError.
void ApplyWindowDirective(const std::string& arguments);
// The words of a directive: blanks separate, "..." quotes (a doubled quote inside is one).
std::vector<std::string> SplitDirective(const std::string& line);

}  // namespace pv::ui
