/*
 * Shows up to four owner-drawn picture buttons in a two by two grid and reports the one clicked.
 * The caller sets the items, stride, folder and selection before DoModal, because OnInitDialog
 * derives the buttons' state and size from them. PictureOf maps a button to its item's bitmap, and
 * OnPick maps a button id back to an item index.
 */
#include "sel_dlg4.h"

#include "mfc/gdi.h"

namespace {

using pv::mfc::ControlKind;

constexpr int kSide = 88;
constexpr int kHigh = 80;
constexpr int kGap = 4;
constexpr int kMargin = 7;

// Buttons run left to right, then down. Index 3 lands at x = 7 + 88 + 4 = 99 and y = 7 + 80 + 4 =
// 91, with id 5003. Ids must stay consecutive, since the command range and OnPick rely on it.
pv::mfc::DialogItem Button(int index) {
    const int x = kMargin + (index % 2) * (kSide + kGap);
    const int y = kMargin + (index / 2) * (kHigh + kGap);
    return {CSelDlg4::kFirstButton + static_cast<UINT>(index),
            ControlKind::PushButton,
            "",
            x,
            y,
            kSide,
            kHigh,
            BS_OWNERDRAW};
}

const pv::mfc::DialogTemplate kSelDlg4Template{CSelDlg4::IDD,
                                               "类型选择",
                                               0,
                                               0,
                                               2 * kMargin + 2 * kSide + kGap,
                                               2 * kMargin + 2 * kHigh + kGap,
                                               {Button(0), Button(1), Button(2), Button(3)}};
const pv::mfc::DialogTemplateRegistration kSelDlg4Registration(kSelDlg4Template);

}  // namespace

BEGIN_MESSAGE_MAP(CSelDlg4, CDialog)
ON_COMMAND_RANGE(CSelDlg4::kFirstButton, CSelDlg4::kFirstButton + CSelDlg4::kButtons - 1, OnPick)
END_MESSAGE_MAP()

BOOL CSelDlg4::OnInitDialog() {
    CDialog::OnInitDialog();
    // Buttons without an item are disabled from the last one back; with two items these are 3 and
    // 2.
    for (int button = kButtons - 1; button >= ItemCount(); --button)
        if (CWnd* window = GetDlgItem(static_cast<int>(kFirstButton) + button)) window->EnableWindow(FALSE);
    // A button is as large as its picture, which is drawn unscaled.
    for (int button = 0; button < ItemCount() && button < kButtons; ++button) {
        const ButtonPicture picture = PictureOf(button);
        CWnd* window = GetDlgItem(static_cast<int>(kFirstButton) + button);
        if (window && picture.width > 0 && picture.height > 0)
            window->SetWindowPos(nullptr, 0, 0, picture.width, picture.height, SWP_NOMOVE | SWP_NOZORDER);
    }
    return TRUE;
}

CSelDlg4::ButtonPicture CSelDlg4::PictureOf(int button) const {
    ButtonPicture picture;
    // The path is the second text of an item, so a stride below 2 has none. With a stride of 5,
    // button 2 reads text 11.
    if (button < 0 || button >= ItemCount() || m_stride < 2) return picture;
    picture.bitmapPath = m_folder + m_items[static_cast<INT_PTR>(button) * m_stride + 1];
    picture.inverted = button == m_selected;
    CBitmap bitmap;
    // The bitmap is loaded here just for its size. When that fails, the path stays set and the
    // sizes stay 0.
    if (bitmap.LoadFromFile(picture.bitmapPath)) {
        picture.width = bitmap.GetWidth();
        picture.height = bitmap.GetHeight();
    }
    return picture;
}

void CSelDlg4::OnPick(UINT id) {
    m_selected = static_cast<int>(id - kFirstButton);
    EndDialog(IDOK);
}
