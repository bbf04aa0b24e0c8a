/*
 * Registers a dialog template with many control kinds and implements the dialog that fills,
 * watches and reads them. OnInitDialog fills the controls once the base class has bound the
 * members through DoDataExchange. While the dialog runs, the message handlers record the chosen
 * member, tree path, scroll position and number of additions straight into members. OnOK then
 * validates the exchanged fields, reads the remaining controls itself and closes the dialog, after
 * which Summary works from the members alone.
 */
#include "control_test_dialog.h"

namespace pv::test {

namespace {
using pv::mfc::ControlKind;

// WS_GROUP on IDC_LEFT starts the radio group and the one on IDC_MATERIAL ends it, so left and
// right exclude each other and count as 0 and 1. The optional last string is a name by which a
// driver can address the control instead of its number.
const pv::mfc::DialogTemplate kTemplate{
    kControlTestDialog,
    "控件测试",
    0,
    0,
    320,
    260,
    {
        {IDC_LABEL, ControlKind::Static, "名称:", 7, 7, 30, 10},
        {IDC_NAME, ControlKind::Edit, "", 40, 7, 80, 12, 0, "IDC_NAME"},
        {IDC_COUNT, ControlKind::Edit, "", 130, 7, 30, 12, ES_NUMBER, "IDC_COUNT"},
        {IDC_COUNT_SPIN, ControlKind::Spin, "", 160, 7, 10, 12, UDS_SETBUDDYINT},
        {IDC_STIFFENER, ControlKind::CheckBox, "加劲板", 7, 25, 50, 10, 0, "IDC_STIFFENER"},
        {IDC_SIDE_GROUP, ControlKind::GroupBox, "方向", 60, 22, 80, 30},
        {IDC_LEFT, ControlKind::RadioButton, "左", 65, 32, 30, 10, WS_GROUP},
        {IDC_RIGHT, ControlKind::RadioButton, "右", 100, 32, 30, 10},
        {IDC_MATERIAL, ControlKind::ComboBox, "", 7, 60, 60, 80, CBS_DROPDOWNLIST | CBS_SORT | WS_GROUP,
         "IDC_MATERIAL"},
        {IDC_GRADE, ControlKind::ComboBox, "", 80, 60, 60, 80, CBS_DROPDOWN},
        {IDC_PARTS, ControlKind::ListBox, "", 7, 80, 60, 50, LBS_SORT | LBS_MULTIPLESEL},
        {IDC_MEMBERS, ControlKind::ListView, "", 80, 80, 120, 50, LVS_SINGLESEL},
        {IDC_KINDS, ControlKind::TreeView, "", 210, 7, 100, 120, TVS_HASBUTTONS | TVS_HASLINES},
        {IDC_PAGES, ControlKind::Tab, "", 7, 140, 200, 20},
        {IDC_PROGRESS, ControlKind::Progress, "", 7, 170, 100, 8},
        {IDC_SCROLL, ControlKind::ScrollBar, "", 110, 170, 100, 8},
        {IDC_PICTURE, ControlKind::Picture, "", 220, 140, 40, 40},
        {IDC_ADD, ControlKind::PushButton, "添加", 7, 190, 50, 14, BS_OWNERDRAW, "IDC_ADD"},
        {IDOK, ControlKind::DefPushButton, "确定", 200, 230, 50, 14},
        {IDCANCEL, ControlKind::PushButton, "取消", 260, 230, 50, 14},
    }};
// Runs during static initialisation, so template 9001 is known before a dialog asks for it. It
// must stay below kTemplate, because objects in one source file are initialised in the order they
// are defined.
const pv::mfc::DialogTemplateRegistration registration(kTemplate);
}  // namespace

BEGIN_MESSAGE_MAP(CControlTestDlg, CDialog)
ON_BN_CLICKED(IDC_ADD, OnAdd)
ON_NOTIFY(NM_DBLCLK, IDC_KINDS, OnDblclkKinds)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_MEMBERS, OnMemberChanged)
ON_MESSAGE(WM_PART_ADDED, OnPartAdded)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

void CControlTestDlg::DoDataExchange(CDataExchange* dx) {
    // The same list loads the controls and stores from them. Each DDV call follows the DDX call of
    // its field, so a failed check puts the focus on that field and ends the exchange. The member
    // is already overwritten by then: entering 100 leaves m_count at 100 until a later exchange.
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_KINDS, m_kinds);
    DDX_Control(dx, IDC_MEMBERS, m_members);
    DDX_Control(dx, IDC_ADD, m_add);
    DDX_Text(dx, IDC_NAME, m_name);
    DDV_MaxChars(dx, m_name, 20);
    DDX_Text(dx, IDC_COUNT, m_count);
    DDV_MinMaxInt(dx, m_count, 1, 99);
    DDX_Check(dx, IDC_STIFFENER, m_stiffener);
    DDX_Radio(dx, IDC_LEFT, m_side);
    DDX_CBString(dx, IDC_GRADE, m_grade);
}

BOOL CControlTestDlg::OnInitDialog() {
    // Must come first: the base class runs the exchange that attaches m_kinds, m_members and
    // m_add, which are used below.
    CDialog::OnInitDialog();
    auto* material = static_cast<CComboBox*>(GetDlgItem(IDC_MATERIAL));
    const std::pair<const char*, DWORD_PTR> materials[] = {{"Q345", 345}, {"Q235", 235}, {"Q390", 390}};
    // The combo box sorts, so the code must go to the index AddString returns. Q345 lands at 0,
    // Q235 then takes 0 and moves it to 1, and Q390 gets 2. The selection below therefore falls on
    // Q235.
    for (const auto& [text, code] : materials) material->SetItemData(material->AddString(text), code);
    material->SetCurSel(0);

    auto* grade = static_cast<CComboBox*>(GetDlgItem(IDC_GRADE));
    for (const char* text : {"A", "B", "C"}) grade->AddString(text);

    auto* parts = static_cast<CListBox*>(GetDlgItem(IDC_PARTS));
    for (const char* text : {"腹板", "翼缘", "加劲肋"}) parts->AddString(text);

    m_members.InsertColumn(0, "构件", LVCFMT_LEFT, 100);
    m_members.InsertColumn(1, "数量", LVCFMT_LEFT, 100);
    const char* members[][2] = {{"梁", "4"}, {"柱", "2"}, {"支撑", "8"}};
    for (int i = 0; i < 3; ++i) {
        m_members.InsertItem(i, members[i][0]);
        m_members.SetItemText(i, 1, members[i][1]);
        m_members.SetItemData(i, static_cast<DWORD_PTR>(100 + i));
    }

    images_.Create(16, 16, ILC_COLOR8 | ILC_MASK, 2, 2);
    CBitmap folders;
    folders.LoadBitmap(206);
    images_.Add(&folders, RGB(0, 0, 0), 2);
    m_kinds.SetImageList(&images_, TVSIL_NORMAL);
    HTREEITEM root = m_kinds.InsertItem("钢结构", 0, 1);
    HTREEITEM beams = m_kinds.InsertItem("梁", 0, 1, root);
    m_kinds.InsertItem("主梁", 0, 1, beams);
    m_kinds.InsertItem("次梁", 0, 1, beams);
    m_kinds.InsertItem("柱", 0, 1, root);
    // Expanding has to wait until root has children, since an item without any cannot be expanded.
    m_kinds.Expand(root, TVE_EXPAND);

    auto* pages = static_cast<CTabCtrl*>(GetDlgItem(IDC_PAGES));
    for (const char* text : {"第一页", "第二页", "第三页"}) pages->InsertItem(pages->GetItemCount(), text);

    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_COUNT_SPIN));
    spin->SetBuddy(GetDlgItem(IDC_COUNT));
    // The same limits as the range check in DoDataExchange; change both together.
    spin->SetRange32(1, 99);
    static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS))->SetRange32(0, 10);
    static_cast<CScrollBar*>(GetDlgItem(IDC_SCROLL))->SetScrollRange(0, 10);
    m_add.LoadBitmaps(203, 204);
    return TRUE;
}

void CControlTestDlg::OnOK() {
    // A failed check leaves the dialog open, and none of the values below are taken.
    if (!UpdateData(TRUE)) return;
    auto* material = static_cast<CComboBox*>(GetDlgItem(IDC_MATERIAL));
    m_materialCode = material->GetItemData(material->GetCurSel());
    auto* parts = static_cast<CListBox*>(GetDlgItem(IDC_PARTS));
    m_parts.clear();
    for (int i = 0; i < parts->GetCount(); ++i) {
        // GetSel returns a negative value on error, so testing for nonzero would count a failure
        // as selected. The parts are collected in list order, not in the order of the clicks.
        if (parts->GetSel(i) <= 0) continue;
        CString text;
        parts->GetText(i, text);
        m_parts.push_back(text.str());
    }
    m_page = static_cast<CTabCtrl*>(GetDlgItem(IDC_PAGES))->GetCurSel();
    // Ends the dialog directly, because CDialog::OnOK would run the exchange a second time.
    EndDialog(IDOK);
}

std::string CControlTestDlg::Summary() const {
    std::string parts;
    for (const std::string& part : m_parts) parts += (parts.empty() ? "" : ",") + part;
    return "name=" + m_name.str() + " count=" + std::to_string(m_count) + " stiffener=" + std::to_string(m_stiffener) +
           " side=" + std::to_string(m_side) + " material=" + std::to_string(m_materialCode) +
           " grade=" + m_grade.str() + " parts=" + parts + " member=" + m_member + " kind=" + m_kindPath +
           " page=" + std::to_string(m_page) + " added=" + std::to_string(m_addedMessages) +
           " scroll=" + std::to_string(m_scroll);
}

void CControlTestDlg::OnAdd() {
    static_cast<CListBox*>(GetDlgItem(IDC_PARTS))->AddString("端板");
    static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS))->OffsetPos(1);
    // Posted, not sent, so OnPartAdded runs from the queue after this handler has returned. The 1
    // is the amount it adds.
    PostMessage(WM_PART_ADDED, 1, 0);
}

void CControlTestDlg::OnHScroll(UINT code, UINT position, CScrollBar* bar) {
    // The bar pointer is null for a window's own scroll bars, hence the first test. Only the final
    // thumb position is stored, not line, page or tracking steps.
    if (bar && bar->GetDlgCtrlID() == IDC_SCROLL && code == SB_THUMBPOSITION) m_scroll = static_cast<int>(position);
}

LRESULT CControlTestDlg::OnPartAdded(WPARAM wParam, LPARAM) {
    m_addedMessages += static_cast<int>(wParam);
    return 0;
}

void CControlTestDlg::OnDblclkKinds(NMHDR*, LRESULT* result) {
    // The item under the mouse, as the handlers of the system find it.
    CPoint point;
    const DWORD position = GetMessagePos();
    point = CPoint(GET_X_LPARAM(position), GET_Y_LPARAM(position));
    // The message position is in screen coordinates, while HitTest expects those of the tree's
    // client area.
    m_kinds.ScreenToClient(&point);
    UINT flags = 0;
    HTREEITEM item = m_kinds.HitTest(point, &flags);
    if (item && (flags & TVHT_ONITEM)) {
        m_kindPath = m_kinds.GetItemPath(item).str();
        // Changes the edit control, not m_name; the member follows when OnOK runs the exchange.
        SetDlgItemText(IDC_NAME, m_kinds.GetItemText(item));
    }
    *result = 1;
}

void CControlTestDlg::OnMemberChanged(NMHDR* header, LRESULT* result) {
    auto* change = reinterpret_cast<NMLISTVIEW*>(header);
    // The notification also arrives for focus changes and deselection, so only the step from
    // unselected to selected counts. Clearing the selection keeps the last member.
    if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED))
        m_member = m_members.GetItemText(change->iItem, 0).str();
    *result = 0;
}

}  // namespace pv::test
