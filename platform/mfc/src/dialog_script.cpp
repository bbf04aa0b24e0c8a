// The "@dialog" directives of a script and the backends that answer modal dialogs.

#include <iostream>

#include "mfc/dialog_driver.h"
#include "mfc/window_system.h"
#include "win32/ascii_fold.h"
#include "win32/script_source.h"

namespace pv::ui {

namespace {
constexpr const char* kKeyword = "@dialog";

// The counts leave out the verb, which has been removed by then. It must run before words are
// indexed, as it is what guarantees they exist.
void Expect(const std::vector<std::string>& words, std::size_t least, std::size_t most, const char* usage) {
    if (words.size() < least || words.size() > most) throw DriverError(std::string("usage: @dialog ") + usage);
}

std::string ResultName(INT_PTR result) {
    switch (result) {
        case IDOK: return "OK";
        case IDCANCEL: return "Cancel";
        default: return std::to_string(result);
    }
}

// The rest of a directive line after its keyword.
std::string AfterKeyword(const std::string& line) {
    // Keeps the blanks after the keyword: "  @dialog set 5 x" gives " set 5 x". A bare keyword
    // gives an empty string.
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return {};
    const std::size_t end = line.find_first_of(" \t", start);
    return end == std::string::npos ? std::string() : line.substr(end);
}
}  // namespace

// Splits at blanks, tabs and carriage returns, the last so that CRLF scripts work. A quote opens a
// quoted word only at the start of a word: a"b c" gives a"b and c". Inside quotes a doubled quote
// stands for one, and "" alone gives an empty word, which is how a directive passes empty text.
std::vector<std::string> SplitDirective(const std::string& line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        if (at >= line.size()) break;
        std::string word;
        if (line[at] == '"') {
            ++at;
            bool closed = false;
            while (at < line.size()) {
                if (line[at] == '"') {
                    // The doubled quote has to be tested before the closing one, or "a""b" would
                    // break into two words.
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        word += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    closed = true;
                    break;
                }
                word += line[at++];
            }
            if (!closed) throw DriverError("unclosed quote in: " + line.substr(line.find_first_not_of(" \t")));
        } else {
            while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') word += line[at++];
        }
        words.push_back(word);
    }
    return words;
}

// Carries out one directive. The verb ignores letter case, while names and texts are passed on as
// written. Bad usage and refused actions both surface as DriverError.
void ApplyDirective(DialogDriver& driver, const std::string& arguments) {
    std::vector<std::string> words = SplitDirective(arguments);
    if (words.empty()) throw DriverError("an empty @dialog directive");
    const std::string verb = pv::win32::LowerAscii(words.front());
    words.erase(words.begin());
    if (verb == "set") {
        Expect(words, 2, 2, "set <control> <text>");
        driver.SetText(words[0], words[1]);
    } else if (verb == "check" || verb == "uncheck") {
        Expect(words, 1, 2, "check|uncheck <control> [<item>]");
        const int state = verb == "check" ? BST_CHECKED : BST_UNCHECKED;
        // The number of words chooses the target: "check 5" acts on the control, "check 5 #2" on
        // an item in it.
        if (words.size() == 2) {
            driver.CheckItem(words[0], words[1], state);
        } else {
            driver.Check(words[0], state);
        }
    } else if (verb == "select") {
        Expect(words, 2, 2, "select <control> <item>");
        driver.Select(words[0], words[1]);
    } else if (verb == "click") {
        Expect(words, 1, 2, "click <control> [<item>]");
        if (words.size() == 2) {
            driver.ClickItem(words[0], words[1]);
        } else {
            driver.Click(words[0]);
        }
    } else if (verb == "dblclick") {
        Expect(words, 2, 2, "dblclick <control> <item>");
        driver.DoubleClick(words[0], words[1]);
    } else if (verb == "rclick") {
        Expect(words, 1, 2, "rclick <control> [<item>]");
        driver.RightClick(words[0], words.size() == 2 ? std::optional<std::string>(words[1]) : std::nullopt);
    } else if (verb == "label") {
        Expect(words, 1, 2, "label <control> [<text>]");
        // Leaving out the text passes nullopt, whereas "" passes an empty label.
        driver.EndLabelEdit(words[0], words.size() == 2 ? std::optional<std::string>(words[1]) : std::nullopt);
    } else if (verb == "ok") {
        Expect(words, 0, 0, "ok");
        driver.Ok();
    } else if (verb == "cancel") {
        Expect(words, 0, 0, "cancel");
        driver.Cancel();
    } else if (verb == "close") {
        Expect(words, 0, 0, "close");
        driver.Close();
    } else if (verb == "expect") {
        Expect(words, 1, 1, "expect <template id>|<caption>");
        const CDialog* dialog = driver.Dialog();
        CString caption;
        driver.Window().GetWindowText(caption);
        // The word may be a caption or a template id, so "expect 100" accepts a dialog with id 100
        // as well as one titled 100.
        const bool matches =
            caption.str() == words[0] || (dialog && std::to_string(dialog->GetTemplateId()) == words[0]);
        if (!matches)
            throw DriverError("the open dialog is " + std::to_string(dialog ? dialog->GetTemplateId() : 0) + " \"" +
                              caption.str() + "\", not " + words[0]);
    } else if (verb == "dump") {
        Expect(words, 0, 0, "dump");
        std::cout << driver.Dump() << std::flush;
    } else {
        throw DriverError("unknown @dialog directive: " + verb);
    }
}

// Takes directives until the dialog closes, none is left to take, or one fails. It then makes sure
// the dialog is answered and prints its result.
void ScriptedDialogBackend::RunModal(CDialog& dialog) {
    CString caption;
    // Read before the directives run, so the result line shows the caption the dialog opened with.
    dialog.GetWindowText(caption);
    DialogDriver driver(dialog);
    ScriptSource* source = CurrentScriptSource();
    std::optional<std::string> fault;
    // Without a script source no directive is tried, and the dialog is cancelled below.
    while (source && driver.IsOpen()) {
        const std::optional<std::string> line = source->TakeDirective(kKeyword);
        if (!line) break;
        try {
            ApplyDirective(driver, AfterKeyword(*line));
        } catch (const DriverError& error) {
            // The fault is kept instead of thrown at once, so that the dialog is still cancelled
            // and its result line printed. The location is taken now, while the source still
            // stands at the failing directive.
            fault = source->Location() + ": " + error.what();
            break;
        }
    }
    // Unanswered, or answered wrongly: Cancel, so nothing the dialog holds is stored.
    if (driver.IsOpen()) {
        try {
            driver.Cancel();
        } catch (const DriverError&) {
            dialog.EndDialog(IDCANCEL);  // Cancel is disabled: close it all the same
        }
    }
    // A Cancel handler may leave the dialog open; it is reported as cancelled, and
    // CDialog::RunModal ends it afterwards.
    const INT_PTR result = dialog.HasEnded() ? dialog.GetModalResult() : IDCANCEL;
    std::cout << "Dialog \"" << caption.str() << "\" (" << dialog.GetTemplateId() << "): " << ResultName(result)
              << std::endl;
    if (fault) throw ScriptFault(*fault);
}

// Uses at most one directive per file dialog. An empty result means Cancel, which is also what
// happens without a script or a directive.
std::vector<std::string> ScriptedDialogBackend::ChooseFiles(const std::string& title, bool) {
    ScriptSource* source = CurrentScriptSource();
    std::optional<std::string> line = source ? source->TakeDirective(kKeyword) : std::nullopt;
    std::vector<std::string> paths;
    std::optional<std::string> fault;
    if (line) {
        try {
            std::vector<std::string> words = SplitDirective(AfterKeyword(*line));
            const std::string verb = words.empty() ? std::string() : pv::win32::LowerAscii(words.front());
            // "file" without a path falls through to the error below and is not taken as Cancel.
            if (verb == "file" && words.size() >= 2) {
                paths.assign(words.begin() + 1, words.end());
            } else if (verb != "cancel") {
                throw DriverError("a file dialog takes \"@dialog file <path>...\" or \"@dialog cancel\"");
            }
        } catch (const DriverError& error) {
            fault = source->Location() + ": " + error.what();
        }
    }
    // Only the first path is printed, though all of them are returned.
    std::cout << "File dialog \"" << title << "\": " << (paths.empty() ? std::string("Cancel") : paths.front())
              << std::endl;
    // Thrown after the result line, as in RunModal, so the output shows which dialog failed.
    if (fault) throw ScriptFault(*fault);
    return paths;
}

void QueuedDialogBackend::RunModal(CDialog& dialog) {
    if (!answers_.empty()) {
        Answer answer = std::move(answers_.front());
        // Removed before it runs: an answer that opens another modal dialog must leave the next
        // entry for that one.
        answers_.erase(answers_.begin());
        DialogDriver driver(dialog);
        answer(driver);
    }
    // Recorded after the answer, so a nested dialog appears before the one that opened it. Without
    // an answer the dialog is still open here and counts as cancelled; CDialog::RunModal then
    // cancels it.
    runs_.emplace_back(dialog.GetTemplateId(), dialog.HasEnded() ? dialog.GetModalResult() : IDCANCEL);
}

std::vector<std::string> QueuedDialogBackend::ChooseFiles(const std::string&, bool) {
    // An empty queue acts as a cancelled file dialog.
    if (files_.empty()) return {};
    std::vector<std::string> paths = std::move(files_.front());
    files_.erase(files_.begin());
    return paths;
}

}  // namespace pv::ui
