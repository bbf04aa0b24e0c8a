#pragma once
// The atlas wizard's dialog: the user picks (or types) the code of a component of the
// atlas and sees its picture with its values.

#include <memory>
#include <vector>

#include "PartSketch/DrawWnd.h"
#include "atlas_library.h"
#include "mfc/dialog.h"

class CComboBox;

namespace atlaspartkit {

class CDlgAtlasPartKit : public CDialog {
public:
    static constexpr UINT kTemplateId = 5000;
    static constexpr UINT kCodeBox = 5001;
    static constexpr UINT kPictureFrame = 5003;
    static constexpr UINT kCodeLabel = 5004;
    static constexpr UINT kLibNoLabel = 5005;
    static constexpr UINT kLibNo = 5006;
    static constexpr UINT kPicture = 3280;

    CDlgAtlasPartKit(CComLib& library, CWnd* owner);
    ~CDlgAtlasPartKit() override;

    // The code the combo box held when OK was pressed.
    const CString& ChosenCode() const { return chosenCode_; }
    const CDrawWnd& Picture() const { return *picture_; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    // Typing narrows the list to the codes that begin with the text, in any case.
    afx_msg void OnEditCode();
    // A code picked from the list shows its picture.
    afx_msg void OnPickCode();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox& CodeBox() const;
    void FillCodes(const CString& prefix);
    void ShowPicture();
    // The withdrawn main number whose entry the text is; null for any other text.
    const CComLib::Withdrawn* WithdrawnEntry(const CString& text) const;

    CComLib& library_;
    std::unique_ptr<CDrawWnd> picture_;
    std::vector<CString> codes_;
    std::vector<CComLib::Withdrawn> withdrawn_;
    CString chosenCode_;
};

}  // namespace atlaspartkit
