#include "model_calculation.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "MemberModel/FaceUser.h"
#include "PvRuleStore/PvRuleStore.h"
#include "QuantityRun/CalLog.h"
#include "QuantityRun/NumberText.h"
#include "TaskMeter/PvProInterface.h"
#include "cal_quantity_dlg.h"
#include "cal_run.h"

namespace pv::bench {

namespace {

const char* const kKinds[] = {"钢结构\\柱\\钢柱",       "钢结构\\梁\\主梁",           "钢结构\\梁\\次梁",
                              "钢结构\\支撑\\柱间支撑", "钢结构\\框架节点\\梁柱节点", "钢结构\\框架节点\\柱脚节点"};

// The progress texts of thousands of objects would bury the figures.
class QuietProgress : public pv::ui::ProgressSink {
    void Shown(const std::string&) override {}
    void Changed(const std::string&) override {}
    void Closed() override {}
};

// The weight of the object's stored steel rows; 0 without a component.
double StoredWeight(const AcDbObjectId& id) {
    CStringArray steel, bolt, calc;
    if (!CFaceUser::GetPicComponent(HandleToText(id), &steel, &bolt, &calc)) return 0;
    // A steel row is 15 texts: 11 columns, then two pairs of an extra's key and value;
    // the 9th column is the row's weight.
    constexpr int kRowTexts = 15, kWeightText = 8;
    double weight = 0;
    for (INT_PTR row = 0; row + kRowTexts <= steel.GetSize(); row += kRowTexts)
        weight += std::atof(steel[row + kWeightText].GetString());
    return weight;
}

// The lines of the calculation log after its header; -1 when there is no log.
int LoggedFailures() {
    std::ifstream log(CCalLog().Path().GetString(), std::ios::binary);
    if (!log) return -1;
    std::string line;
    int lines = 0;
    while (std::getline(log, line))
        if (!line.empty() && line != "\r") ++lines;
    return lines > 0 ? lines - 1 : 0;
}

// The run over what the dialog says, its progress texts to a silent sink.
void RunQuietly(CCalQuantityDlg& dialog) {
    QuietProgress quiet;
    pv::ui::ProgressSink* before = pv::ui::SetProgressSink(&quiet);
    CCalRun run;
    run.SetDialog(&dialog);
    run.Run();
    pv::ui::SetProgressSink(before);
}

}  // namespace

bool CalculatedWithoutFailure(const AcDbObjectIdArray& ids) {
    int unweighed = 0;
    for (const AcDbObjectId& id : ids)
        if (!(StoredWeight(id) > 0)) ++unweighed;
    const int failures = LoggedFailures();
    if (unweighed > 0) std::fprintf(stderr, "%d of %d objects have no stored weight\n", unweighed, ids.length());
    if (failures != 0)
        std::fprintf(stderr, "the calculation log %s: %s\n", failures < 0 ? "is missing" : "names failures",
                     CCalLog().Path().GetString());
    return unweighed == 0 && failures == 0;
}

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
    // Kept with the project, as the item settings keep them when closed.
    return CFaceSysRule::Save();
}

void CalculateModel() {
    CCalQuantityDlg dialog;
    for (const char* kind : kKinds) dialog.m_leafDirs.Add(kind);
    RunQuietly(dialog);
}

void CalculatePicked(const AcDbObjectIdArray& ids) {
    CCalQuantityDlg dialog;
    dialog.m_nRange = 1;
    dialog.m_selIds = ids;
    RunQuietly(dialog);
}

}  // namespace pv::bench
