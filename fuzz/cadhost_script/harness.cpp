// cadhost scripts: the script reader and the command loop that takes its lines, with
// commands that ask for every kind of answer, a message box, the control dialog that
// "@dialog" directives drive, and posted command strings. The reader hands out every
// line that is not a comment, in order, without its line end, each with its line
// number; a run of the script ends at its end, at QUIT or at a fault, and a fault
// names the script line it comes from. The host's drawing and file commands are left
// out: a script that writes files where it likes has no place in a fuzzer.
#include <cstdint>
#include <string>
#include <vector>

#include "aced/command_runner.h"
#include "aced/command_stack.h"
#include "aced/drawings.h"
#include "aced/editor_input.h"
#include "acrx/acut.h"
#include "control_test_dialog.h"
#include "fuzz_support.h"
#include "mfc/dialog.h"
#include "script_reader.h"
#include "transcript_message_sink.h"
#include "win32/message_box.h"
#include "win32/message_sink.h"
#include "win32/script_source.h"

namespace {

constexpr const char* kGroup = "FUZZSCRIPT";

// The lines a script reader should hand out: (line number, text).
std::vector<std::pair<int, std::string>> ExpectedLines(std::string_view script) {
    std::vector<std::pair<int, std::string>> lines;
    int number = 0;
    while (!script.empty()) {
        const std::size_t end = script.find('\n');
        std::string line(script.substr(0, end));
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line[first] == '#') continue;
        lines.emplace_back(number, std::move(line));
    }
    return lines;
}

void CheckReader(const std::string& path, std::string_view script) {
    cadhost::ScriptReader reader(path);
    pv::fuzz::Require(reader.isOpen(), "the script opens");
    for (const auto& [number, text] : ExpectedLines(script)) {
        const std::optional<std::string> line = reader.nextLine();
        pv::fuzz::Require(line.has_value(), "the reader hands out every line");
        pv::fuzz::RequireSame(text, *line, "a line as the script holds it");
        pv::fuzz::RequireSame(path + ":" + std::to_string(number), reader.location(), "a line's location");
    }
    pv::fuzz::Require(!reader.nextLine().has_value(), "nothing after the last line");
}

// --- The commands the script may run ---------------------------------------------

void AskCommand() {
    ads_point base = {0, 0, 0};
    ads_point point;
    ads_real real = 0;
    int integer = 0;
    ACHAR text[133];
    acedInitGet(RSG_NONULL, "Line Arc Close");
    if (acedGetKword("\nOption [Line/Arc/Close]: ", text) == RTCAN) return;
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    if (acedGetReal("\nSpacing: ", &real) == RTCAN) return;
    if (acedGetInt("\nCount: ", &integer) == RTCAN) return;
    pv::fuzz::Require(integer >= -32768 && integer <= 32767, "an integer answer is a 16-bit one");
    acedInitGet(RSG_OTHER, "Both");
    if (acedGetDist(base, "\nDistance: ", &real) == RTCAN) return;
    if (acedGetPoint(nullptr, "\nCorner: ", point) == RTCAN) return;
    if (acedGetCorner(point, "\nOther corner: ", point) == RTCAN) return;
    if (acedGetString(0, "\nName: ", text) == RTCAN) return;
    if (acedGetString(1, "\nRemark: ", text) == RTCAN) return;
    int type = 0;
    resbuf event;
    acedGrRead(0, &type, &event);
}

void PointsCommand() {
    ads_point point;
    int status = RTNORM;
    do {
        acedInitGet(0, "Undo");
        status = acedGetPoint(nullptr, "\nNext point [Undo]: ", point);
    } while (status == RTNORM || status == RTKWORD);
}

void BoxCommand() { MessageBoxA(nullptr, "Save the changes?", "Fuzz", MB_YESNOCANCEL); }

void DialogCommand() {
    pv::test::CControlTestDlg dialog;
    dialog.DoModal();
}

void PostCommand() {
    ACHAR text[133];
    if (acedGetString(1, "\nType: ", text) == RTNORM) acedPostCommandString((std::string(text) + " ").c_str());
}

void QuitCommand() { AcEdCommandRunner::instance().requestQuit(); }

void PingCommand() { acutPrintf("ping\n"); }

void RegisterCommands() {
    const std::pair<const char*, AcRxFunctionPtr> modal[] = {
        {"ASK", AskCommand},    {"POINTS", PointsCommand}, {"BOX", BoxCommand},
        {"DLG", DialogCommand}, {"POST", PostCommand},     {"QUIT", QuitCommand},
    };
    for (const auto& [name, function] : modal)
        pv::fuzz::Require(acedRegCmds->addCommand(kGroup, name, name, ACRX_CMD_MODAL, function) == Acad::eOk,
                          "a command registers");
    // Transparent, but asking for nothing: one that prompts would nest as deep as the
    // input is long, and bounding that is the runner's concern, not the reader's.
    pv::fuzz::Require(acedRegCmds->addCommand(kGroup, "PING", "PING", ACRX_CMD_TRANSPARENT, PingCommand) == Acad::eOk,
                      "a command registers");
}

// Runs the script as cadhost does; leaves nothing behind for the next input.
void RunScript(const std::string& path) {
    cadhost::ScriptReader script(path);
    cadhost::TranscriptMessageSink messages;
    pv::ui::ScopedMessageSink messageScope(messages);
    pv::ui::ScopedScriptSource scriptScope(script);
    pv::ui::ScriptedDialogBackend dialogs;
    pv::ui::ScopedDialogBackend dialogScope(dialogs);
    AcEdInputQueue& input = AcEdInputQueue::instance();
    AcEdCommandRunner& runner = AcEdCommandRunner::instance();
    input.setSource(&script);
    const bool ended = runner.runInput();
    const std::string fault = acedInputFault();
    pv::fuzz::Require(ended == fault.empty(), "a run ends with a fault exactly when it reports one");
    pv::fuzz::Require(fault.empty() || fault.rfind(path + ":", 0) == 0, "a fault names its script line: " + fault);
    // Strings posted by the last command are typed with no script left, so none is
    // left over for the next input.
    input.setSource(nullptr);
    while (runner.hasPostedStrings()) {
        input.clearFault();
        runner.runInput();
    }
    input.clearFault();
    input.clear();
    runner.resetQuit();
    AcCommandLineTranscript::instance().clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    AcCommandLineTranscript::instance().setRetainText(false);
    RegisterCommands();
    pv::fuzz::Require(aced::newDrawing() == Acad::eOk, "a drawing to run commands in");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = pv::fuzz::ScratchFile("input.scr");
    const std::string_view script = pv::fuzz::AsText(data, size);
    pv::fuzz::WriteBytes(path, script);
    CheckReader(path, script);
    RunScript(path);
    return 0;
}
