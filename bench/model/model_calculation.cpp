#include "model_calculation.h"

#include <string>

#include "PvRuleStore/PvRuleStore.h"
#include "TaskMeter/PvProInterface.h"
#include "cal_quantity_dlg.h"
#include "cal_run.h"

namespace pv::bench {

namespace {

// The progress texts of 12 000 objects would bury the figures.
class QuietProgress : public pv::ui::ProgressSink {
    void Shown(const std::string&) override {}
    void Changed(const std::string&) override {}
    void Closed() override {}
};

}  // namespace

bool SetCoating(bool on) {
    for (const char* kind : kModelKinds) {
        CStringArray pairs, other;
        if (!CFaceSysRule::GetCalItemsSet(kind, pairs, other)) return false;
        for (INT_PTR i = 0; i + 1 < pairs.GetSize(); i += 2) {
            const RuleCodeStruct* record = CFaceSysRule::AutoGetRuleInfo(pairs[i]);
            if (record != nullptr && record->kind == 3) pairs.SetAt(i + 1, CString(on ? "1" : "0"));
        }
        if (!CFaceSysRule::SetCalItemsSet(kind, pairs)) return false;
    }
    return true;
}

void CalculateAllFloors() {
    QuietProgress quiet;
    pv::ui::ProgressSink* const previous = pv::ui::SetProgressSink(&quiet);
    {
        CCalQuantityDlg dialog;
        for (const char* kind : kModelKinds) dialog.m_leafDirs.Add(kind);
        CCalRun run;
        run.SetDialog(&dialog);
        run.Run();
    }
    pv::ui::SetProgressSink(previous);
}

}  // namespace pv::bench
