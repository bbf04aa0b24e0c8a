/*
 * Builds and runs the two result windows of a reverse lookup. OnInitDialog fills the list once;
 * after that either a button clears the members' highlight and destroys the window, or the
 * drawing's goodbye destroys it without touching the members. Both ways end in PostNcDestroy,
 * which deletes the dialog together with its DrawingWatch.
 */
#include "lookup_dialogs.h"

#include "PvBaseTools/CommandLine.h"
#include "ShareFacts/ComData.h"
#include "acdb/database.h"
#include "acdb/entity.h"
#include "acdb/open_object.h"
#include "mfc/data_exchange.h"

namespace pvfinder {

namespace {

using pv::mfc::ControlKind;

// The right and bottom of each CRect are handed on as width and height, so CRect's own Width()
// would be wrong here: the list of kFanCha starts at x 19, is 208 wide and ends at 227 of 241.
pv::mfc::DialogTemplate ResultTemplate(UINT id, const char* caption, int cx, int cy, CRect list, const char* back,
                                       CRect ok, CRect cancel) {
    return pv::mfc::DialogTemplate{
        id,
        caption,
        0,
        0,
        cx,
        cy,
        {
            {kResultList, ControlKind::ListView, "", list.left, list.top, list.right, list.bottom},
            {IDOK, ControlKind::DefPushButton, back, ok.left, ok.top, ok.right, ok.bottom},
            {IDCANCEL, ControlKind::PushButton, "取消", cancel.left, cancel.top, cancel.right, cancel.bottom},
        }};
}

// Rectangles here are x, y, width, height in dialog units.
const pv::mfc::DialogTemplate kFanCha =
    ResultTemplate(kFanChaDialog, "构件法反查结果", 241, 145, CRect(19, 15, 208, 82), "返回构件法",
                   CRect(33, 107, 50, 14), CRect(159, 106, 50, 14));
const pv::mfc::DialogTemplate kRearch = ResultTemplate(kRearchDialog, "报表反查结果", 238, 124, CRect(27, 15, 182, 55),
                                                       "返回报表", CRect(41, 88, 50, 14), CRect(147, 88, 50, 14));
const pv::mfc::DialogTemplateRegistration kFanChaRegistration(kFanCha);
const pv::mfc::DialogTemplateRegistration kRearchRegistration(kRearch);

// Members that open and are not invisible.
int ShownCount(const AcDbObjectIdArray& ids) {
    int count = 0;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        if (entity->visibility() != AcDb::kInvisible) ++count;
        entity->close();
    }
    return count;
}

}  // namespace

// Only the first id's drawing is watched. With no ids, or no database, database_ stays null and
// the destructor has nothing to remove.
DrawingWatch::DrawingWatch(CWnd& window, const AcDbObjectIdArray& ids) : window_(window) {
    if (ids.isEmpty() || ids[0].database() == nullptr) return;
    database_ = ids[0].database();
    database_->addReactor(this);
}

DrawingWatch::~DrawingWatch() {
    if (database_ != nullptr) database_->removeReactor(this);
}

void DrawingWatch::goodbye(const AcDbDatabase* db) {
    db->removeReactor(this);
    // Cleared before the window goes: its deletion runs this watch's destructor, which would
    // otherwise remove the reactor a second time.
    database_ = nullptr;
    // The window frees itself, and this watch with it: nothing may follow.
    if (window_.IsWindow()) window_.DestroyWindow();
}

void UnhighlightAll(const AcDbObjectIdArray& ids) {
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        entity->unhighlight();
        entity->close();
    }
}

template <class Base>
void LookupResultDlg<Base>::DoDataExchange(CDataExchange* dx) {
    Base::DoDataExchange(dx);
    DDX_Control(dx, kResultList, m_list);
}

template <class Base>
BOOL LookupResultDlg<Base>::OnInitDialog() {
    Base::OnInitDialog();
    const char* headings[] = {"构件名称", "构件数量", "构件类别"};
    for (int i = 0; i < 3; ++i) m_list.InsertColumn(i, headings[i], LVCFMT_LEFT, 100);
    m_list.DeleteAllItems();
    // Entries 1 and 2 are used, so fewer than three entries leave the list empty. The count is
    // taken once: five ids, one not opening and one invisible, give 3.
    if (m_lookup.GetSize() > 2) {
        m_list.InsertItem(0, m_lookup[1]);
        CString count;
        count.Format("%d", ShownCount(m_ids));
        m_list.SetItemText(0, 1, count);
        m_list.SetItemText(0, 2, m_lookup[2]);
    }
    this->UpdateData(FALSE);
    return TRUE;
}

template <class Base>
void LookupResultDlg<Base>::OnOK() {
    UnhighlightAll(m_ids);
    Return();
    // Comes last because it deletes this object, so Return can still use it. Base::OnOK is not
    // called, as it would only end a modal dialog.
    this->DestroyWindow();
}

template <class Base>
void LookupResultDlg<Base>::OnCancel() {
    UnhighlightAll(m_ids);
    // Destroyed, not hidden: the window frees itself once it is gone.
    this->DestroyWindow();
}

// The template's bodies stand in this source file, so each base class in use needs its
// instantiation here to link.
template class LookupResultDlg<CAcUiDialog>;
template class LookupResultDlg<CDialog>;

void CFanChaDlg::Return() {
    PostCommandLine("gjfa");
    PostCommandLine("\n");
}

void CRearchDlg::Return() {
    const CString name = CComData::GetPrjName();
    // FindWindow needs the whole title: project A in C:\P gives "钢构算量计算书 - A - [C:\P\A.pvs]". With
    // no such window nothing is raised, and the dialog still closes.
    const CString title = "钢构算量计算书 - " + name + " - [" + CComData::GetComParPrjDir() + "\\" + name + ".pvs]";
    if (const HWND report = ::FindWindow(nullptr, title); report != nullptr) {
        ::SetForegroundWindow(report);
        ::SetFocus(report);
    }
}

}  // namespace pvfinder
