// cadhost: runs a script of commands on a drawing, printing the command line.
#include <cstdio>
#include <string>

#include "acdb/database.h"
#include "acdb/host_services.h"
#include "aced/command_runner.h"
#include "aced/drawings.h"
#include "aced/editor_input.h"
#include "aced/host_commands.h"
#include "aced/user_break.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "module_loading.h"
#include "options.h"
#include "script_reader.h"
#include "transcript_message_sink.h"
#include "mfc/window_system.h"
#include "win32/message_sink.h"
#include "win32/script_source.h"

namespace {

constexpr int kExitFault = 1;
constexpr int kExitUsage = 2;

// The host's progress style the option names.
pv::ui::ProgressStyle ProgressStyleFor(const std::string& mode) {
    if (mode == "off") return pv::ui::ProgressStyle::kOff;
    if (mode == "auto") return pv::ui::ProgressStyle::kConsole;
    return pv::ui::ProgressStyle::kLines;
}

int run(const cadhost::Options& options) {
    cadhost::ScriptReader script(options.script);
    if (!script.isOpen()) {
        std::fprintf(stderr, "cadhost: cannot read the script \"%s\"\n", options.script.c_str());
        return kExitUsage;
    }
    pv::ui::SetProgressStyle(ProgressStyleFor(options.progress));
    AcCommandLineTranscript::instance().setEcho(stdout);
    AcCommandLineTranscript::instance().setRetainText(false);
    cadhost::TranscriptMessageSink messages;
    pv::ui::ScopedMessageSink messageScope(messages);
    pv::ui::ScopedScriptSource scriptScope(script);
    AcEdInputQueue& input = AcEdInputQueue::instance();
    input.setSource(&script);

    acedRegisterHostCommands();
    // The CAD window may be hidden while another window stands in its place; the
    // transcript says each time it goes or comes back.
    pv::ui::SetHostShowHandler([](bool shown) { acutPrintf(shown ? "CAD window shown\n" : "CAD window hidden\n"); });
    aced::installBreakKeyHandler();
    const std::string systemFolder = cadhost::RecordSystemFolder(cadhost::SystemFolder(options.systemFolder));
    // Files the host looks for by bare name (line-type files) come from the system folder.
    if (!systemFolder.empty()) acdbHostApplicationServices()->setSupportFolders({systemFolder});
    cadhost::LoadStartupModules(systemFolder);
    int status = 0;
    if (!options.drawing.empty()) {
        if (aced::openDrawing(options.drawing.c_str()) != Acad::eOk) status = kExitUsage;
    } else {
        aced::newDrawing();
    }
    if (status == 0 && !AcEdCommandRunner::instance().runInput()) {
        std::fflush(stdout);
        std::fprintf(stderr, "cadhost: %s\n", acedInputFault().c_str());
        status = kExitFault;
    }
    input.setSource(nullptr);
    aced::closeAllDrawings();
    acrxDynamicLinker->unloadAll();
    AcCommandLineTranscript::instance().setEcho(nullptr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<cadhost::Options> options = cadhost::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "cadhost: %s\n\n%s", error.c_str(), cadhost::UsageText());
        return kExitUsage;
    }
    if (options->help) {
        std::fputs(cadhost::UsageText(), stdout);
        return 0;
    }
    return run(*options);
}
