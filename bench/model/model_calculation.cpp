#include "model_calculation.h"

#include <string>

#include "PvRuleStore/PvRuleStore.h"
#include "TaskMeter/PvProInterface.h"
#include "cal_quantity_dlg.h"
#include "cal_run.h"

namespace pv::bench {

namespace {

const char* const kKinds[] = {"钢结构\\柱\\钢柱",           "钢结构\\梁\\主梁",
                              "钢结构\\梁\\次梁",           "钢结构\\支撑\\柱间支撑",
                              "钢结构\\框架节点\\梁柱节点", "钢结构\\框架节点\\柱脚节点"};

// The progress texts of thousands of objects would bury the figures.
class QuietProgress : public pv::ui::ProgressSink {
    void Shown(const std::string&) override {}
    void Changed(const std::string&) override {}
    void Closed() override {}
};

}  // namespace

bool SetModelCoating(bool on) {
    for (const char* kind : kKinds) {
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

void CalculateModel() {
    QuietProgress quiet;
    pv::ui::ProgressSink* before = pv::ui::SetProgressSink(&quiet);
    CCalQuantityDlg dialog;
    for (const char* kind : kKinds) dialog.m_leafDirs.Add(kind);
    CCalRun run;
    run.SetDialog(&dialog);
    run.Run();
    pv::ui::SetProgressSink(before);
}

}  // namespace pv::bench
