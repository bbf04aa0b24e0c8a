#pragma once
// The bar docked at the bottom of the window: the section of the steel row that has the
// focus, as the picture of its kind and a two-row grid of its parameters.

#include <string>

#include "GridWorks/EnterGrid.h"
#include "GridWorks/SizingControlBar.h"
#include "PartSketch/DrawWnd.h"
#include "director/section_display.h"

namespace memberbrowser {

class CDlgGjBar : public CSizingControlBar, public ISectionDisplay {
    DECLARE_DYNAMIC(CDlgGjBar)
public:
    static constexpr UINT kGridId = 1101;
    static constexpr UINT kPictureId = 1102;
    static constexpr int kColumns = 11;  // the heading column and ten parameters
    static constexpr int kColumnWidth = 60;

    // The pictures lie in "GjData\SteelSec\" of the module folder (which ends with a
    // separator).
    void SetPictureFolder(const CString& moduleFolder);
    // Shows "<kind name>.GJD" of the picture folder; a file that is missing or does
    // not read leaves the picture empty, without a message.
    void ShowPicture(const CString& kindName);

    // A steel row has the focus: its kind's picture and its size's parameters (the
    // first ten).
    void ShowSection(const CString& kindName, const CString& sizeText) override;
    // Anything else has the focus (a bolt row, a floor, nothing): the bar is emptied.
    void ClearSection() override;

    CEnterGrid& Grid() { return grid_; }
    CDrawWnd& Picture() { return picture_; }
    const CString& PictureFile() const { return file_; }
    // What the bar shows, as text: the picture and the filled parameter columns.
    std::string Describe() const;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSize(UINT type, int width, int height);
    DECLARE_MESSAGE_MAP()

private:
    void Layout();

    CEnterGrid grid_;
    CDrawWnd picture_;
    CString folder_;
    CString file_;
};

}  // namespace memberbrowser
