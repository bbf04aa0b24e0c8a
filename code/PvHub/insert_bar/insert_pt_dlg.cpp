// The insertion-point bar's window, its handlers and what they do to the members.

#include <cmath>
#include <cstdlib>

#include "PvBaseTools/ModuleResources.h"
#include "PvEntities/Markers.h"
#include "PvEntities/ModelBound.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvToolbox/DbTools.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/open_object.h"
#include "aced/place_check.h"
#include "aced/transaction_manager.h"
#include "insert_bar_parts.h"
#include "mfc/app.h"
#include "mfc/control_bar.h"
#include "mfc/window_system.h"

using namespace pvhub::insertbar;

namespace {

using pv::mfc::ControlKind;

// A box's number as atof reads it ("-40mm" is -40, "abc" is 0); "nan", "inf" or a number
// too large for a double is no value a member may keep.
bool ReadBox(const CString& text, double& value) {
    value = std::atof(text.GetString());
    return std::isfinite(value);
}

CString TextOf(const CWnd* window) {
    CString text;
    if (window != nullptr) window->GetWindowText(text);
    return text;
}

// An offset the user left in its box: a number within the model bound. Otherwise a
// message box names the text ("X偏移"1e20"超出±1000000mm，不能修改") and the box shows the
// offset kept; nothing changes.
bool ReadOffset(CWnd* box, const char* axis, double kept, double& value) {
    const CString text = TextOf(box);
    if (ReadBox(text, value) && pventities::OffsetWithinModelBound(value)) return true;
    CString message;
    message.Format("%s偏移\"%s\"%s，不能修改", axis, text.GetString(),
                   std::isnan(value) ? "不是数值" : pventities::kBeyondModelBound);
    AfxMessageBox(message, MB_OK);
    if (box != nullptr) box->SetWindowText(FormatNumber(kept));
    return false;
}

// An angle within a full turn either way, the sign kept (a whole number of turns is 0).
double WithinATurn(double angle) { return std::fmod(angle, 360.0) + 0.0; }

constexpr DWORD kFlatRadio = WS_GROUP;
const pv::mfc::DialogTemplate kTemplate{
    CInsertPtDlg::IDD,
    "位置选项",
    0,
    0,
    215,
    119,
    {
        {kPreviewFrame, ControlKind::Picture, "", 7, 7, 90, 88, SS_BLACKFRAME},
        {203, ControlKind::RadioButton, "", 8, 8, 10, 8, kFlatRadio},
        {204, ControlKind::RadioButton, "", 8, 47, 10, 8},
        {205, ControlKind::RadioButton, "", 8, 86, 10, 8},
        {206, ControlKind::RadioButton, "", 47, 86, 10, 8},
        {207, ControlKind::RadioButton, "", 86, 86, 10, 8},
        {208, ControlKind::RadioButton, "", 86, 47, 10, 8},
        {209, ControlKind::RadioButton, "", 86, 8, 10, 8},
        {210, ControlKind::RadioButton, "", 47, 8, 10, 8},
        {211, ControlKind::RadioButton, "", 47, 47, 10, 8},
        {kReverse, ControlKind::PushButton, "", 7, 99, 28, 16, BS_BITMAP},
        {kMirrorUpDown, ControlKind::PushButton, "", 38, 99, 28, 16, BS_BITMAP},
        {kMirrorLeftRight, ControlKind::PushButton, "", 69, 99, 28, 16, BS_BITMAP},
        {0xFFFF, ControlKind::GroupBox, "相对位置偏移", 103, 7, 105, 46},
        {0xFFFF, ControlKind::Static, "X = ", 110, 20, 16, 8},
        {kXOffset, ControlKind::Edit, "", 128, 18, 56, 12, ES_AUTOHSCROLL},
        {0xFFFF, ControlKind::Static, "mm", 188, 20, 14, 8},
        {0xFFFF, ControlKind::Static, "Y = ", 110, 36, 16, 8},
        {kYOffset, ControlKind::Edit, "", 128, 34, 56, 12, ES_AUTOHSCROLL},
        {0xFFFF, ControlKind::Static, "mm", 188, 36, 14, 8},
        {0xFFFF, ControlKind::GroupBox, "旋转角度", 103, 58, 105, 57},
        {0xFFFF, ControlKind::Static, "θ = ", 110, 72, 16, 8},
        {kAngleBox, ControlKind::ComboBox, "", 128, 70, 56, 60, CBS_DROPDOWN | CBS_SORT},
        {0xFFFF, ControlKind::Static, "°", 188, 72, 14, 8},
        {kTurnLeft, ControlKind::PushButton, "+90", 112, 92, 40, 14},
        {kTurnRight, ControlKind::PushButton, "-90", 160, 92, 40, 14},
    }};
const pv::mfc::DialogTemplateRegistration insertPtDlgRegistration(kTemplate);

// The bitmaps of the reverse, mirror up-down and mirror left-right buttons.
constexpr UINT kReverseBitmap = 249;
constexpr UINT kMirrorUpDownBitmap = 250;
constexpr UINT kMirrorLeftRightBitmap = 251;

AcDbObjectId& RememberedMarker() {
    static AcDbObjectId marker;
    return marker;
}

bool IsLive(const AcDbObjectId& id) { return !id.isNull() && id.isValid() && !id.isErased(); }

void RedrawMarker() {
    PvCoordinate* marker = nullptr;
    if (acdbOpenObject(marker, CInsertPtDlg::CoordinateMarker(), AcDb::kForWrite) != Acad::eOk) return;
    marker->Redraw();
    marker->close();
}

// The members changed while the command waits are drawn at once.
void FlushDisplay() {
    actrTransactionManager->flushGraphics();
    acedUpdateDisplay();
}

// Writes one value into the member's placement, as the state names it; false when
// the member has no placement.
bool WriteValue(PvProfiledBar& bar, ProfilePosState state, double value) {
    short number = 8;
    double x = 0.0;
    double y = 0.0;
    double angle = 0.0;
    if (!bar.GetInsPtInfo(number, x, y, angle)) return false;  // no placement
    // A member made before a number was chosen sits on its centre, which is point 8.
    if (number < 0 || number > 8) number = 8;
    switch (state) {
        case kAngleEdited: angle = value; break;
        case kInsPtEdited: number = static_cast<short>(value); break;
        case kXOffsetEdited: x = value; break;
        case kYOffsetEdited: y = value; break;
        default: return true;
    }
    // A value the placement refuses (a number outside 0 to 8) leaves it as it was.
    bar.SetInsPtInfo(number, x, y, angle);
    return true;
}

bool IsKnownState(ProfilePosState state) {
    switch (state) {
        case kYMirror:
        case kXMirror:
        case kReversed:
        case kAngleEdited:
        case kInsPtEdited:
        case kXOffsetEdited:
        case kYOffsetEdited: return true;
    }
    return false;
}

// Focus moves while the window is made and hands the focus back are the window's own,
// not the user's.
class CreatingScope {
public:
    explicit CreatingScope(bool& creating) : creating_(creating) { creating_ = true; }
    ~CreatingScope() { creating_ = false; }
    CreatingScope(const CreatingScope&) = delete;
    CreatingScope& operator=(const CreatingScope&) = delete;

private:
    bool& creating_;
};

}  // namespace

BEGIN_MESSAGE_MAP(CInsertPtDlg, CDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnKeepFocus)
ON_EN_SETFOCUS(kXOffset, OnOffsetFocus)
ON_EN_SETFOCUS(kYOffset, OnOffsetFocus)
ON_CBN_SETFOCUS(kAngleBox, OnAngleFocus)
ON_EN_KILLFOCUS(kXOffset, OnXOffsetLeft)
ON_EN_KILLFOCUS(kYOffset, OnYOffsetLeft)
ON_CBN_KILLFOCUS(kAngleBox, OnAngleLeft)
ON_COMMAND_RANGE(kFirstInsPt, kLastInsPt, OnInsPt)
ON_BN_CLICKED(kReverse, OnReverse)
ON_BN_CLICKED(kMirrorUpDown, OnMirrorUpDown)
ON_BN_CLICKED(kMirrorLeftRight, OnMirrorLeftRight)
ON_BN_CLICKED(kTurnLeft, OnTurnLeft)
ON_BN_CLICKED(kTurnRight, OnTurnRight)
END_MESSAGE_MAP()

CInsertPtDlg::CInsertPtDlg(const CString& commandName, CWnd* parent)
    : CDialog(IDD, parent), setting_(InsPtSettingList::Find(commandName)), ownsSetting_(false) {}

CInsertPtDlg::CInsertPtDlg(CWnd* parent) : CDialog(IDD, parent), setting_(new InsPtSetting), ownsSetting_(true) {}

CInsertPtDlg::~CInsertPtDlg() {
    // The marker stays in the drawing, hidden, and is found by its type next time.
    AcDbObjectId& marker = RememberedMarker();
    PvCoordinate* coordinate = nullptr;
    if (IsLive(marker) && acdbOpenObject(coordinate, marker, AcDb::kForWrite) == Acad::eOk) {
        coordinate->setVisibility(AcDb::kInvisible);
        coordinate->close();
    }
    marker = AcDbObjectId();
    if (IsWindow()) DestroyWindow();
    if (ownsSetting_) delete setting_;
}

// ---- creation and showing ----

BOOL CInsertPtDlg::CreateBar(CWnd* parent, DWORD style) {
    m_pParentWnd = parent;
    return CreateFromTemplate(kTemplate, parent, style);
}

BOOL CInsertPtDlg::CreateNearFrame() {
    const CreatingScope creating(creating_);
    CWnd* frame = pv::ui::HostMainWindow();
    if (!CreateBar(frame, WS_POPUP | WS_CAPTION)) return FALSE;
    CRect frameRect;
    CRect barRect;
    frame->GetWindowRect(&frameRect);
    GetWindowRect(&barRect);
    MoveWindow(frameRect.right - barRect.Width(), frameRect.bottom - barRect.Height(), barRect.Width(),
               barRect.Height());
    frame->SetFocus();
    return TRUE;
}

BOOL CInsertPtDlg::CreateInPanel(CWnd* parent) {
    const CreatingScope creating(creating_);
    if (!CreateBar(parent, WS_CHILD)) return FALSE;
    if (parent != nullptr) parent->SetFocus();
    return TRUE;
}

void CInsertPtDlg::ShowBar(bool show) {
    if (show) {
        ShowWindow(SW_SHOW);
        keepFocus_ = false;
    } else {
        ShowWindow(SW_HIDE);
    }
    pv::ui::HostMainWindow()->SetFocus();
}

BOOL CInsertPtDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SelectInsPtButton();
    auto* angleBox = static_cast<CComboBox*>(GetDlgItem(kAngleBox));
    for (const char* item : {"0", "90", "180", "270"}) angleBox->AddString(item);
    angleBox->SetWindowText(FormatNumber(setting_->m_dAngle));
    SetDlgItemText(kXOffset, FormatNumber(setting_->m_dXOffset));
    SetDlgItemText(kYOffset, FormatNumber(setting_->m_dYOffset));
    const std::pair<UINT, UINT> bitmaps[] = {
        {kMirrorLeftRight, kMirrorLeftRightBitmap}, {kMirrorUpDown, kMirrorUpDownBitmap}, {kReverse, kReverseBitmap}};
    for (const auto& [id, bitmap] : bitmaps) {
        auto* button = static_cast<CButton*>(GetDlgItem(id));
        button->SetBitmap(reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(bitmap)));
        button->SetButtonStyle(BS_AUTOCHECKBOX | BS_PUSHLIKE | BS_BITMAP);
    }
    return TRUE;
}

// ---- the record ----

void CInsertPtDlg::SetDefaultInsPt(short n) {
    if (setting_->m_nInsPt < 0 && n >= 0 && n <= 8) setting_->m_nInsPt = n;
}

void CInsertPtDlg::GetOffsets(double& x, double& y) const {
    x = setting_->m_dXOffset;
    y = setting_->m_dYOffset;
}

void CInsertPtDlg::SetAngle(double angle) {
    setting_->m_dAngle = angle;
    if (CWnd* box = IsWindow() ? GetDlgItem(kAngleBox) : nullptr) box->SetWindowText(FormatNumber(angle));
}

void CInsertPtDlg::SetSetting(short insPt, double x, double y, double angle, Adesk::UInt16 state) {
    setting_->m_nInsPt = insPt;
    setting_->m_dXOffset = x;
    setting_->m_dYOffset = y;
    setting_->m_dAngle = angle;
    setting_->m_nState = state;
}

void CInsertPtDlg::ToggleFlags(Adesk::UInt16 mask) {
    Adesk::UInt16& state = setting_->m_nState;
    state = static_cast<Adesk::UInt16>((state & mask) == mask ? state & ~mask : state | mask);
}

// ---- the members ----

AcDbObjectId CInsertPtDlg::CoordinateMarker() {
    AcDbObjectId& marker = RememberedMarker();
    if (IsLive(marker)) return marker;
    AcDbObjectIdArray found;
    PVToolKit::SelectEntity(found, CString(), "PVCOORDINATE");
    if (found.isEmpty()) {
        addToModelSpace(marker, new PvCoordinate());
    } else {
        marker = found[0];
    }
    return marker;
}

bool CInsertPtDlg::ApplyToBars(ProfilePosState state, double value) {
    if (!IsKnownState(state)) return false;
    // The members take the change together or not at all: each is held open until every
    // one has passed the members' place check (its section within the model's bound, a
    // section its arc can still take), which tells the command line why it refuses one.
    std::vector<PvProfiledBar*> changed;
    bool refused = false;
    for (int i = attached_.length() - 1; i >= 0 && !refused; --i) {
        PvProfiledBar* bar = nullptr;
        // Anything else attached is left as it is; a member's visibility is never the
        // bar's to change (a floor or depth display may have hidden it).
        if (acdbOpenObject(bar, attached_[i], AcDb::kForWrite) != Acad::eOk) continue;
        changed.push_back(bar);
        const bool ownTurn = state == kAngleEdited && static_cast<size_t>(i) < turns_.size();
        if (!WriteValue(*bar, state, ownTurn ? value + turns_[static_cast<size_t>(i)] : value)) continue;
        ProfilePosState adjusted = state;
        bar->AdjustEntityPos(adjusted);
        refused = aced::checkPlace(bar) != Acad::eOk;
    }
    for (PvProfiledBar* bar : changed) refused ? bar->cancel() : bar->close();
    if (refused) return false;
    if (const SagRodLayout* layout = FindSagRodLayout(setting_->m_strCmdName)) {
        for (int i = 0; i < laid_.length(); ++i) PVToolKit::EraseObject(laid_[i]);
        laid_.setLogicalLength(0);
        (*layout)(attached_, laid_, m_bReversed);
    }
    return true;
}

void CInsertPtDlg::ReleaseBatch() {
    attached_.setLogicalLength(0);
    turns_.clear();
    laid_.setLogicalLength(0);
}

void CInsertPtDlg::AttachBar(const AcDbObjectId& id) {
    if (!id.isValid()) return;
    AcDbObjectIdArray ids;
    ids.append(id);
    AttachBars(ids);
}

void CInsertPtDlg::AttachBars(const AcDbObjectIdArray& ids) { AttachBars(ids, {}); }

void CInsertPtDlg::AttachBars(const AcDbObjectIdArray& ids, const std::vector<double>& turns) {
    // A member that could not be made has a null id: there is nothing to act on.
    attached_.setLogicalLength(0);
    turns_.clear();
    for (int i = 0; i < ids.length(); ++i) {
        if (ids[i].isNull()) continue;
        attached_.append(ids[i]);
        const auto at = static_cast<std::size_t>(i);
        if (at < turns.size()) turns_.push_back(turns[at]);
    }
    PvCoordinate* marker = nullptr;
    if (acdbOpenObject(marker, CoordinateMarker(), AcDb::kForWrite) == Acad::eOk) {
        marker->SetObjIDS(attached_);
        marker->setVisibility(AcDb::kVisible);
        marker->close();
    }
    RebuildPreview();
    ApplyAll();
    RedrawMarker();
    FlushDisplay();
    if (IsWindow()) RedrawWindow();
}

void CInsertPtDlg::ApplyAll() {
    const CModuleResourceScope resources(&kTemplate);
    ShowFlagsPressed();
    // Members made before a number was chosen go to the centre point.
    if (setting_->m_nInsPt < 0) setting_->m_nInsPt = 8;
    ApplyToBars(kAngleEdited, setting_->m_dAngle);
    ApplyToBars(kXOffsetEdited, setting_->m_dXOffset);
    ApplyToBars(kYOffsetEdited, setting_->m_dYOffset);
    ApplyToBars(kInsPtEdited, setting_->m_nInsPt);
    if (!IsWindow()) return;
    SetDlgItemText(kXOffset, FormatNumber(setting_->m_dXOffset));
    SetDlgItemText(kYOffset, FormatNumber(setting_->m_dYOffset));
    SelectInsPtButton();
    GetDlgItem(kAngleBox)->SetWindowText(FormatNumber(setting_->m_dAngle));
    Invalidate();
    PlaceButtons();
}

void CInsertPtDlg::SelectInsPtButton() {
    const int chosen = setting_->m_nInsPt;  // none while it is -1
    for (int n = 0; n <= 8; ++n) CheckDlgButton(static_cast<int>(kFirstInsPt) + n, n == chosen);
}

void CInsertPtDlg::ShowFlagsPressed() {
    if (!IsWindow()) return;
    const std::pair<UINT, Adesk::UInt16> buttons[] = {
        {kMirrorUpDown, kXMirror}, {kMirrorLeftRight, kYMirror}, {kReverse, kReversed}};
    for (const auto& [id, bit] : buttons)
        if (setting_->m_nState & bit) CheckDlgButton(static_cast<int>(id), BST_CHECKED);
}

void CInsertPtDlg::RefreshDrawing() {
    RedrawMarker();
    FlushDisplay();
}

// ---- handlers ----

LRESULT CInsertPtDlg::OnKeepFocus(WPARAM, LPARAM) { return keepFocus_ ? TRUE : FALSE; }

BOOL CInsertPtDlg::PreTranslateMessage(MSG* msg) {
    // Enter is no default button here: the host takes the focus back and the box takes
    // its value over when it loses the focus.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) keepFocus_ = false;
    return FALSE;
}

void CInsertPtDlg::OnOffsetFocus() {
    if (creating_) return;
    keepFocus_ = true;
    if (auto* edit = dynamic_cast<CEdit*>(GetFocus())) edit->SetSel(0, -1);
}

void CInsertPtDlg::OnAngleFocus() {
    if (creating_) return;
    keepFocus_ = true;
}

void CInsertPtDlg::OnXOffsetLeft() {
    if (creating_) return;
    double offset = 0.0;
    if (!ReadOffset(GetDlgItem(kXOffset), "X", setting_->m_dXOffset, offset)) return;
    if (ApplyToBars(kXOffsetEdited, offset))
        setting_->m_dXOffset = offset;
    else
        SetDlgItemText(kXOffset, FormatNumber(setting_->m_dXOffset));
    RefreshDrawing();
}

void CInsertPtDlg::OnYOffsetLeft() {
    if (creating_) return;
    double offset = 0.0;
    if (!ReadOffset(GetDlgItem(kYOffset), "Y", setting_->m_dYOffset, offset)) return;
    if (ApplyToBars(kYOffsetEdited, offset))
        setting_->m_dYOffset = offset;
    else
        SetDlgItemText(kYOffset, FormatNumber(setting_->m_dYOffset));
    RefreshDrawing();
}

void CInsertPtDlg::OnAngleLeft() {
    // Only the focus the window itself moves while it is made is no user's value; every
    // value the user leaves in the box is applied.
    if (creating_) return;
    double angle = 0.0;
    if (!ReadBox(TextOf(GetDlgItem(kAngleBox)), angle)) return;
    angle = WithinATurn(angle);
    const bool taken = ApplyToBars(kAngleEdited, angle);
    RefreshDrawing();
    if (!taken) {
        GetDlgItem(kAngleBox)->SetWindowText(FormatNumber(setting_->m_dAngle));
        return;
    }
    TransformPreview(
        AcGeMatrix3d::rotation((setting_->m_dAngle - angle) / 180.0 * M_PI, AcGeVector3d::kZAxis, FrameCentre()));
    PlaceButtons();
    RedrawWindow();
    setting_->m_dAngle = angle;
}

void CInsertPtDlg::OnInsPt(UINT id) {
    keepFocus_ = false;
    const auto number = static_cast<short>(id - kFirstInsPt);
    if (ApplyToBars(kInsPtEdited, number)) setting_->m_nInsPt = number;
    SelectInsPtButton();
    FlushDisplay();
}

void CInsertPtDlg::OnReverse() {
    keepFocus_ = false;
    m_bReversed = !m_bReversed;
    if (ToggleBars(kReverse, kReversed)) return;
    m_bReversed = !m_bReversed;
}

void CInsertPtDlg::OnMirrorUpDown() {
    keepFocus_ = false;
    if (ToggleBars(kMirrorUpDown, kXMirror)) MirrorPreview(90.0);
}

void CInsertPtDlg::OnMirrorLeftRight() {
    keepFocus_ = false;
    if (ToggleBars(kMirrorLeftRight, kYMirror)) MirrorPreview(0.0);
}

bool CInsertPtDlg::ToggleBars(UINT button, ProfilePosState flag) {
    const bool taken = ApplyToBars(flag, 0);
    if (taken) ToggleFlags(flag);
    // A refused toggle leaves the button as the members are.
    CheckDlgButton(static_cast<int>(button), (setting_->m_nState & flag) != 0 ? BST_CHECKED : BST_UNCHECKED);
    RefreshDrawing();
    return taken;
}

void CInsertPtDlg::OnTurnLeft() { TurnBy(1); }

void CInsertPtDlg::OnTurnRight() { TurnBy(-1); }

void CInsertPtDlg::TurnBy(int quarter) {
    double angle = 0.0;
    if (attached_.isEmpty() || !ReadBox(TextOf(GetDlgItem(kAngleBox)), angle)) return;
    keepFocus_ = false;
    angle += 90.0 * quarter;
    if (angle >= 360.0) angle -= 360.0;
    if (angle <= -360.0) angle += 360.0;
    const bool taken = ApplyToBars(kAngleEdited, angle);
    RefreshDrawing();
    if (!taken) return;
    TransformPreview(AcGeMatrix3d::rotation(-quarter * M_PI / 2.0, AcGeVector3d::kZAxis, FrameCentre()));
    PlaceButtons();
    RedrawWindow();
    GetDlgItem(kAngleBox)->SetWindowText(FormatNumber(angle));
    setting_->m_dAngle = angle;
}
