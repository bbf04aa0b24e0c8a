/*
 * Shows the modules of State().records in two lists, tested and untested, and lets the user move
 * names between them. The lists are the working copy: the move buttons change only them, and OK
 * hands their contents to ApplyModuleChoice and then stores the COM choice. Cancelling writes
 * neither, though opening the dialog may already have filled empty records from the module list
 * file.
 */
#include "settings_dialog.h"

#include "probe_state.h"
#include "settings_command.h"

namespace pv::leakprobe {
namespace {

using pv::mfc::ControlKind;

const pv::mfc::DialogTemplate kTemplate{
    IDD_LEAK_SETTINGS,
    "内存泄漏设置",
    0,
    0,
    300,
    217,
    {
        {IDOK, ControlKind::DefPushButton, "OK", 180, 196, 50, 14},
        {IDCANCEL, ControlKind::PushButton, "取消", 243, 196, 50, 14},
        {0, ControlKind::GroupBox, "测漏的模块", 7, 7, 286, 140},
        {0, ControlKind::GroupBox, "是否测COM", 7, 152, 286, 36},
        {IDC_TEST_COM, ControlKind::RadioButton, "测COM", 20, 166, 60, 10, WS_GROUP, "IDC_TEST_COM"},
        {IDC_NO_COM, ControlKind::RadioButton, "不测COM", 100, 166, 60, 10, 0, "IDC_NO_COM"},
        {IDC_UNTESTED, ControlKind::ListBox, "", 15, 20, 115, 120, LBS_SORT | LBS_NOTIFY | LBS_EXTENDEDSEL | WS_GROUP,
         "IDC_UNTESTED"},
        {IDC_TESTED, ControlKind::ListBox, "", 170, 20, 115, 120, LBS_SORT | LBS_NOTIFY | LBS_EXTENDEDSEL,
         "IDC_TESTED"},
        {IDC_TO_TESTED, ControlKind::PushButton, ">>", 137, 60, 26, 14, 0, "IDC_TO_TESTED"},
        {IDC_TO_UNTESTED, ControlKind::PushButton, "<<", 137, 85, 26, 14, 0, "IDC_TO_UNTESTED"},
    }};
const pv::mfc::DialogTemplateRegistration settingsDialogRegistration(kTemplate);

// The id must name one of the template's list boxes, since the cast does not check the control's
// type.
CListBox& List(CDialog& dialog, UINT id) { return *static_cast<CListBox*>(dialog.GetDlgItem(static_cast<int>(id))); }

// The selected names leave `from`, the last selected first, and join `to`.
void MoveSelected(CListBox& from, CListBox& to) {
    // Sized for the case that every item is selected, since GetSelItems fills no more indices than
    // it is given room for.
    std::vector<int> selected(static_cast<std::size_t>(from.GetCount()));
    const int count = from.GetSelItems(static_cast<int>(selected.size()), selected.data());
    // Deleting an item moves the later ones up by one, so going backwards keeps the remaining
    // indices right: with 1 and 3 selected, 3 goes first and 1 still means the same name.
    for (int i = count - 1; i >= 0; --i) {
        CString name;
        from.GetText(selected[static_cast<std::size_t>(i)], name);
        from.DeleteString(static_cast<UINT>(selected[static_cast<std::size_t>(i)]));
        to.AddString(name);
    }
}

// The names come in the list box's sorted order, not in the order of the records.
std::vector<std::string> Names(CListBox& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString name;
        list.GetText(i, name);
        names.emplace_back(name.GetString());
    }
    return names;
}

}  // namespace

void MemLeakSetCommand() {
    CSettingDLG dialog;
    dialog.DoModal();
}

}  // namespace pv::leakprobe

using namespace pv::leakprobe;

BEGIN_MESSAGE_MAP(CSettingDLG, CDialog)
ON_BN_CLICKED(IDC_TO_TESTED, OnToTested)
ON_BN_CLICKED(IDC_TO_UNTESTED, OnToUntested)
END_MESSAGE_MAP()

BOOL CSettingDLG::OnInitDialog() {
    CDialog::OnInitDialog();
    ProbeState& state = State();
    CheckRadioButton(IDC_TEST_COM, IDC_NO_COM, state.comSpy ? IDC_TEST_COM : IDC_NO_COM);
    // Read only while no records are held, so a later opening shows the choice kept in memory.
    if (state.records.empty()) state.records = ReadModuleList(ModuleListFile());
    for (const ModuleRecord& record : state.records)
        List(*this, record.hooked ? IDC_TESTED : IDC_UNTESTED).AddString(record.name.c_str());
    return TRUE;
}

void CSettingDLG::OnToTested() { MoveSelected(List(*this, IDC_UNTESTED), List(*this, IDC_TESTED)); }

void CSettingDLG::OnToUntested() { MoveSelected(List(*this, IDC_TESTED), List(*this, IDC_UNTESTED)); }

void CSettingDLG::OnOK() {
    ProbeState& state = State();
    // A module without its switches stops the handling; the dialog stays open.
    if (!ApplyModuleChoice(state.records, Names(List(*this, IDC_UNTESTED)), Names(List(*this, IDC_TESTED)))) return;
    // Reached only when the module choice was applied; a refused one leaves the COM flag as it
    // was.
    state.comSpy = GetCheckedRadioButton(IDC_TEST_COM, IDC_NO_COM) == IDC_TEST_COM;
    CDialog::OnOK();
}
