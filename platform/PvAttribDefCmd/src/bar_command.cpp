// The bar's script command ATTBAR and the module's entry point. ATTBAR is what a user
// does with the bar: choose a system code and a component (Enter keeps each), then it
// prints what the bar offers. It is transparent, so a script can choose while a
// command waits for input.

#include <optional>
#include <string>

#include "PvAttribDefCmd/BarChoice.h"
#include "aced/arx_app.h"
#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "acrx/acut.h"

namespace {

constexpr const char* kCommandGroup = "PvAttribDefCmd";

CString Listed(const std::vector<CString>& names) {
    return names.empty() ? CString("(none)") : pv::attbar::JoinNames(names);
}

// Asks until the answer is Enter (keep) or a choice the bar takes; false for Esc.
template <class Choose>
bool Ask(const char* what, const CString& current, Choose choose) {
    for (;;) {
        const std::string prompt =
            std::string(what) + (current.IsEmpty() ? std::string() : " <" + current.str() + ">") + ": ";
        char answer[512] = {};
        if (acedGetString(1, prompt.c_str(), answer, sizeof answer) != RTNORM) return false;
        if (answer[0] == '\0') return true;
        const std::optional<CString> refusal = choose(CString(answer));
        if (!refusal) return true;
        acutPrintf("Refused: %s.\n", refusal->GetString());
    }
}

void AttributeBarCommand() {
    using namespace pv::attbar;
    if (!Ask("System code", CurrentOffer().sysCode, ChooseSysCode)) return;
    if (!Ask("Component", CurrentOffer().attName, ChooseAttName)) return;
    const BarOffer offer = CurrentOffer();
    acutPrintf("Attribute bar: system code %s, component %s\n",
               offer.sysCode.IsEmpty() ? "(none)" : offer.sysCode.GetString(),
               offer.attName.IsEmpty() ? "(none)" : offer.attName.GetString());
    acutPrintf("  Big types: %s\n", Listed(offer.bigTypes).GetString());
    acutPrintf("  Kinds of %s: %s\n", offer.bigType.IsEmpty() ? "(none)" : offer.bigType.GetString(),
               Listed(offer.smallKinds).GetString());
}

class AttributeBarApp : public AcRxPlainArxApp {
public:
    AcRx::AppRetCode On_kInitAppMsg(void* appId) override {
        AcRxPlainArxApp::On_kInitAppMsg(appId);
        acedRegCmds->addCommand(kCommandGroup, "_ATTBAR", "ATTBAR", ACRX_CMD_TRANSPARENT, AttributeBarCommand);
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kUnloadAppMsg(void*) override {
        acedRegCmds->removeGroup(kCommandGroup);
        return AcRx::kRetOK;
    }
};

}  // namespace

IMPLEMENT_ARX_ENTRYPOINT(AttributeBarApp)
