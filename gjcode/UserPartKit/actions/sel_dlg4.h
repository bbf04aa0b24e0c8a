#pragma once
// The type selection dialog: up to four component types, each a button showing the
// type's bitmap; a click chooses the type and closes the dialog.

#include "mfc/arrays.h"
#include "mfc/dialog.h"
#include "mfc/message_map.h"

class CSelDlg4 : public CDialog {
public:
    static constexpr UINT IDD = 3000;
    static constexpr UINT kFirstButton = 5000;
    static constexpr int kButtons = 4;

    explicit CSelDlg4(CWnd* owner = nullptr) : CDialog(IDD, owner) {}

    // The number of whole items.
    int ItemCount() const { return m_stride > 0 ? static_cast<int>(m_items.GetSize() / m_stride) : 0; }

    // What a button shows: the bitmap file of its type (empty for a button without
    // one), drawn at the button's top left unscaled, inverted for the chosen type. The
    // sizes are the file's; 0 when it does not read, and the button keeps its own.
    struct ButtonPicture {
        CString bitmapPath;
        bool inverted = false;
        int width = 0;
        int height = 0;
    };
    ButtonPicture PictureOf(int button) const;

    CStringArray m_items;
    int m_stride = 1;  // texts per item; the bitmap file name is the second
    int m_selected = 0;  // the chosen item
    CString m_folder;  // the bitmaps' folder

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnPick(UINT id);
    DECLARE_MESSAGE_MAP()
};
