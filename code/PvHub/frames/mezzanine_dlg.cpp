/*
 * Lets the user pick a mezzanine type and enter its values on a picture, keeping one set of values
 * per type. Values go to the picture as name and value pairs in OpenPicture and come back through
 * ReadPicture, which files them under type_. For that reason the picture has to be read before
 * type_ changes. Only OK and the no-mezzanine button write m_mezzanine, so a cancelled dialog
 * leaves the caller's values as they were.
 */
#include "mezzanine_dlg.h"

#include <cstdlib>

#include "PvSysStore/SysData.h"
#include "mfc/app.h"

namespace pvhub {

namespace {

using pv::mfc::ControlKind;

// The type buttons carry BS_BITMAP because ShowButtonImages gives them pictures; the button for no
// mezzanine keeps its text.
const pv::mfc::DialogTemplate kMezzanineTemplate{
    kMezzanineDialog,
    "夹层信息",
    0,
    0,
    330,
    200,
    {
        {0xFFFF, ControlKind::GroupBox, "夹层类型", 7, 7, 316, 44},
        {kMezzanineTypeButtons[0], ControlKind::PushButton, "夹层1", 14, 19, 60, 26, BS_BITMAP},
        {kMezzanineTypeButtons[1], ControlKind::PushButton, "夹层2", 80, 19, 60, 26, BS_BITMAP},
        {kMezzanineTypeButtons[2], ControlKind::PushButton, "夹层3", 146, 19, 60, 26, BS_BITMAP},
        {kMezzanineTypeButtons[3], ControlKind::PushButton, "夹层4", 212, 19, 60, 26, BS_BITMAP},
        {kNoMezzanineButton, ControlKind::PushButton, "无夹层", 278, 19, 40, 26},
        {0xFFFF, ControlKind::GroupBox, "参数", 7, 55, 316, 118},
        {kMezzaninePicturePlace, ControlKind::Picture, "", 14, 66, 302, 100, WS_BORDER},
        {IDOK, ControlKind::DefPushButton, "确定", 210, 179, 50, 14},
        {IDCANCEL, ControlKind::PushButton, "取消", 273, 179, 50, 14},
    }};
const pv::mfc::DialogTemplateRegistration kMezzanineRegistration(kMezzanineTemplate);

// Indexed by type - 1, like the image tables and the remembered values, so all of them must keep
// the same order.
const char* const kPictures[4] = {"\\sect\\jiaceng\\夹层1.GJD", "\\sect\\jiaceng\\夹层2.GJD",
                                  "\\sect\\jiaceng\\夹层3.GJD", "\\sect\\jiaceng\\夹层4.GJD"};
// The bitmaps of each type's button: when its type is current, and otherwise.
constexpr UINT kCurrentImage[4] = {203, 206, 210, 212};
constexpr UINT kOtherImage[4] = {204, 207, 211, 213};

// %g drops trailing zeros, so 1000 shows as "1000" and not "1000.000000".
CString Number(double value) {
    CString text;
    text.Format("%g", value);
    return text;
}

// The (name, value) pairs the type's picture shows.
CStringArray PicturePairs(const Mezzanine& m) {
    // Names must match those ReadPicture looks for. Type 3 gives H, D, H1, S; type 2 gives H, S,
    // where S carries list1; types 1 and 4 give H, D.
    CStringArray pairs;
    const auto add = [&pairs](const char* name, const CString& value) {
        pairs.Add(name);
        pairs.Add(value);
    };
    add("H", Number(m.h));
    add(m.type == 2 ? "S" : "D", m.list1);
    if (m.type == 3) {
        add("H1", Number(m.h1));
        add("S", m.list2);
    }
    return pairs;
}

}  // namespace

std::array<Mezzanine, 4>& RememberedMezzanines() {
    // Fields are type, h, h1, list1, list2. Only type 3 uses h1 and list2, so the others leave
    // them at 0 and empty.
    static std::array<Mezzanine, 4> remembered = {
        Mezzanine{1, 1000, 0, "1000,1000,1000", ""}, Mezzanine{2, 1000, 0, "1000,1000,1000", ""},
        Mezzanine{3, 1000, 1000, "1000,1000,1000", "1000,1000,1000"}, Mezzanine{4, 1000, 0, "1000,1000,1000", ""}};
    return remembered;
}

}  // namespace pvhub

BEGIN_MESSAGE_MAP(CJiaCengDlg, CDialog)
ON_BN_CLICKED(pvhub::kMezzanineTypeButtons[0], OnType1)
ON_BN_CLICKED(pvhub::kMezzanineTypeButtons[1], OnType2)
ON_BN_CLICKED(pvhub::kMezzanineTypeButtons[2], OnType3)
ON_BN_CLICKED(pvhub::kMezzanineTypeButtons[3], OnType4)
ON_BN_CLICKED(pvhub::kNoMezzanineButton, OnNoMezzanine)
END_MESSAGE_MAP()

BOOL CJiaCengDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Subclassing needs the button windows, which exist by now, and must come before OpenPicture
    // loads the bitmaps.
    for (int i = 0; i < 4; ++i) buttons_[i].SubclassDlgItem(pvhub::kMezzanineTypeButtons[i], this);
    CRect place;
    GetDlgItem(pvhub::kMezzaninePicturePlace)->GetWindowRect(&place);
    ScreenToClient(&place);
    // Keeps the picture inside the border of its placeholder.
    place.DeflateRect(2, 2);
    picture_.Create(place, this, pvhub::kMezzaninePicture, true);
    // A span without mezzanine opens on type 1 with the values type 1 last had.
    pvhub::Mezzanine shown = m_mezzanine;
    if (shown.type < 1 || shown.type > 4) shown = pvhub::RememberedMezzanines()[0];
    // Set before OpenPicture, which takes the file name and the highlighted button from type_.
    type_ = shown.type;
    OpenPicture(shown);
    return TRUE;
}

// With type_ 3 the third button gets image 210 and the others get 204, 207 and 213.
void CJiaCengDlg::ShowButtonImages() {
    for (int i = 0; i < 4; ++i)
        buttons_[i].LoadBitmaps(i + 1 == type_ ? pvhub::kCurrentImage[i] : pvhub::kOtherImage[i]);
}

void CJiaCengDlg::OpenPicture(const pvhub::Mezzanine& values) {
    picture_.SetSectType(0);
    picture_.SetSectFileName(CISysdata::GetPVSysDir() + pvhub::kPictures[type_ - 1]);
    // The file and the values are set before Open, so the picture opens with them.
    picture_.SetWndData(pvhub::PicturePairs(values));
    picture_.Open();
    ShowButtonImages();
}

void CJiaCengDlg::ReadPicture() {
    CStringArray pairs;
    picture_.GetWndData(pairs);
    // Names the picture does not return leave 0 or an empty list.
    pvhub::Mezzanine read{type_, 0, 0, "", ""};
    for (INT_PTR i = 0; i + 1 < pairs.GetSize(); i += 2) {
        const CString& name = pairs[i];
        const CString& value = pairs[i + 1];
        // atof turns text that is not a number into 0, which MezzanineFault then refuses as a
        // height.
        if (name == "H") read.h = std::atof(value.GetString());
        if (name == "H1") read.h1 = std::atof(value.GetString());
        // "S" means the only list for type 2 but the second side's list for type 3, so the type
        // decides where it goes.
        if (name == "D" || (name == "S" && type_ == 2)) read.list1 = value;
        if (name == "S" && type_ != 2) read.list2 = value;
    }
    pvhub::RememberedMezzanines()[type_ - 1] = read;
}

void CJiaCengDlg::ChooseType(int type) {
    // Files what was typed under the old type first; clicking the current type again stops after
    // that and leaves the picture open.
    ReadPicture();
    if (type == type_) return;
    type_ = type;
    OpenPicture(pvhub::RememberedMezzanines()[type - 1]);
}

void CJiaCengDlg::OnNoMezzanine() {
    ReadPicture();
    m_mezzanine = pvhub::Mezzanine{};
    // Calls the base class directly, because this class's OnOK would check the remembered values
    // and could refuse to close.
    CDialog::OnOK();
}

void CJiaCengDlg::OnOK() {
    ReadPicture();
    // Values that fail the check stay remembered and the dialog stays open for correction. For
    // type 1, bays "1000,1000,1000" in a span of 2500 are refused, as 3000 is longer.
    const pvhub::Mezzanine& chosen = pvhub::RememberedMezzanines()[type_ - 1];
    const CString fault = pvhub::MezzanineFault(chosen, m_dSpanLength);
    if (!fault.IsEmpty()) {
        AfxMessageBox(fault);
        return;
    }
    m_mezzanine = chosen;
    CDialog::OnOK();
}
