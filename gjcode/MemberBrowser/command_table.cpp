/*
 * Turns a fixed table into the window's command objects. RegisterWindowCommands wraps each row in
 * a TableCommand and hands it to the manager, which from then on owns it. When a menu or toolbar
 * runs a command, the object passes its row to RunCommandAction; when the state is asked for, it
 * gathers fresh facts and lets RuleHolds judge them. The objects hold no state besides the
 * reference to their row.
 */
#include "command_table.h"

namespace memberbrowser {

namespace {

using A = CommandAction;
using R = CommandRule;

// Names and ids must each be unique, since the manager refuses a repeat. Actions and rules may
// repeat: 7506 and 7613 both copy under the Copy rule, one for each name. The last column is
// filled just for ShowText rows, and it may differ from the caption, as in 7631.
constexpr CommandRow kCommands[] = {
    {"SSCMD_NEWCOM", 7501, "增加新构件", A::NewComponent, R::NewComponent, nullptr},
    {"SSCMD_NEWUSERFOLD", 7502, "增加文件夹", A::NewFolder, R::NewFolder, nullptr},
    {"SSCMD_EXPEND", 7503, "展开", A::ExpandLevel, R::Always, nullptr},
    {"SSCMD_SHRINK", 7504, "收缩", A::CollapseLevel, R::Always, nullptr},
    {"SSCMD_CUT", 7505, "剪切", A::Cut, R::Cut, nullptr},
    {"SSCMD_COPY", 7506, "复制", A::Copy, R::Copy, nullptr},
    {"SSCMD_PASTE", 7507, "粘贴", A::Paste, R::Paste, nullptr},
    {"SSCMD_COPYSELHERE", 7508, "在当前位置复制高亮", A::CopyHere, R::CopyHere, nullptr},
    {"SSCMD_DEL", 7509, "删除", A::Delete, R::Delete, nullptr},
    {"SSCMD_HELP", 7510, "帮助", A::Help, R::Always, nullptr},
    {"SSCMD_OPENBBS", 7511, "论坛", A::Forum, R::Always, nullptr},
    {"SSCMD_SAVE", 7512, "保存", A::Save, R::Always, nullptr},
    {"SSCMD_MATSHOWSETTING", 7513, "材料表显示设置", A::DisplaySetting, R::Always, nullptr},
    {"SSCMD_MOVEUP", 7514, "上移", A::MoveUp, R::Move, nullptr},
    {"SSCMD_MOVEDOWN", 7515, "下移", A::MoveDown, R::Move, nullptr},
    {"SSCMD_RESEARCH", 7516, "查找", A::Find, R::Always, nullptr},
    {"SSCMD_FANCHA", 7517, "反查", A::ReverseLookup, R::ReverseLookup, nullptr},
    {"SSCMD_MENU_PROJSET", 7600, "工程设置", A::ShowText, R::Always, "工程设置"},
    {"SSCMD_MENU_TOTXF", 7608, "切换图形法", A::GraphicMethod, R::Always, nullptr},
    {"SSCMD_MENU_NEWCOM", 7609, "增加新构件", A::NewComponent, R::NewComponent, nullptr},
    {"SSCMD_MENU_NEWUSERFOLD", 7610, "增加文件夹", A::NewFolder, R::NewFolder, nullptr},
    {"SSCMD_MENU_ADDCOMBYLIB", 7611, "增加图集构件", A::AtlasWizard, R::AtlasWizard, nullptr},
    {"SSCMD_MENU_ADDCOMCUSTOM", 7612, "增加自定义构件", A::CustomWizard, R::CustomWizard, nullptr},
    {"SSCMD_MENU_COPY", 7613, "复制", A::Copy, R::Copy, nullptr},
    {"SSCMD_MENU_CUT", 7614, "剪切", A::Cut, R::Cut, nullptr},
    {"SSCMD_MENU_PASTE", 7615, "粘贴", A::Paste, R::Paste, nullptr},
    {"SSCMD_MENU_COPYSEL", 7616, "在当前位置复制高亮", A::CopyHere, R::CopyHere, nullptr},
    {"SSCMD_MENU_DEL", 7617, "删除", A::Delete, R::Delete, nullptr},
    {"SSCMD_MENU_ADDSTEEL", 7618, "增加型钢", A::AddSteel, R::AddMaterial, nullptr},
    {"SSCMD_MENU_RENAME", 7619, "重命名", A::Rename, R::Rename, nullptr},
    {"SSCMD_MENU_OPENRPT", 7623, "打开报表", A::OpenReport, R::Always, nullptr},
    {"SSCMD_MENU_CALCULATER", 7630, "计算器", A::ShowText, R::Always, "计算器"},
    {"SSCMD_MENU_INPUTSET", 7631, "定制表格", A::ShowText, R::Always, "模拟输入法代号设置"},
    {"SSCMD_MENU_BARSET", 7634, "工具栏设置", A::ToolbarSetting, R::Always, nullptr},
    {"SSCMD_MENU_HELP", 7635, "帮助", A::Help, R::Always, nullptr},
    {"SSCMD_MENU_VEDIO", 7636, "视频", A::Nothing, R::Always, nullptr},
    {"SSCMD_MENU_FORUM", 7639, "论坛", A::Forum, R::Always, nullptr},
    {"SSCMD_MENU_PVSITE", 7640, "公司网站", A::CompanySite, R::Always, nullptr},
    {"SSCMD_MENU_ABOUTPV", 7641, "关于", A::ShowText, R::Always, "关于砚川钢构"},
    {"SSCMD_MENU_ADDBOLT", 7642, "增加螺栓", A::AddBolt, R::AddMaterial, nullptr},
    {"SSCMD_MENU_ADDRIVET", 7643, "增加锚栓", A::AddAnchorBolt, R::AddMaterial, nullptr},
};

// One command of the table. Its state is the row's rule over the window's facts; the
// rows whose rule is Always never touch the update object, so they stay enabled.
class TableCommand : public IPVSSCmd {
public:
    // Keeps a reference, so the row must outlive the command; the rows of kCommands do, as they
    // have static storage.
    explicit TableCommand(const CommandRow& row) : row_(row) {}
    CString GetName() const override { return row_.name; }
    int GetId() const override { return static_cast<int>(row_.id); }
    void Execute() override { RunCommandAction(row_); }
    // The facts are gathered anew at each call, so the state follows the current selection and
    // focus. For example, 7514 with the steel grid focused and two rows spanned fails the Move
    // rule and is disabled. Testing for Always first also spares those rows the gathering.
    void UpdateUI(CCmdUI* cmdUI) override {
        if (cmdUI != nullptr && row_.rule != CommandRule::Always)
            cmdUI->Enable(RuleHolds(row_.rule, GatherCommandFacts()) ? TRUE : FALSE);
    }
    CString GetCaption() const override { return row_.caption; }

private:
    const CommandRow& row_;
};

}  // namespace

// The result of Register is not looked at, so a row whose name or id is already taken adds no
// command.
void RegisterWindowCommands(CCmdMng& manager) {
    for (const CommandRow& row : kCommands) manager.Register(std::make_unique<TableCommand>(row));
}

}  // namespace memberbrowser
