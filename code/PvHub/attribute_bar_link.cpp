#include "attribute_bar_link.h"

#include "PvAttribDefCmd/IFaceBarCtrl.h"
#include "PvHub/AttributeBar.h"

namespace pvhub {

namespace {

class FaceAttributeBar : public AttributeBar {
public:
    void BarSetCurObj(const CString& bigType, const CStringArray* smallTypes) override {
        IFaceBarCtrl::BarSetCurObj(bigType, smallTypes);
    }
    void SetEnableSmalls(const CStringArray& smallTypes) override { IFaceBarCtrl::SetEnableSmalls(smallTypes); }
    CString CurSysCode() override { return IFaceBarCtrl::CurSysCode(); }
    CString BarGetCurAttname() override { return IFaceBarCtrl::BarGetCurAttname(); }
};

FaceAttributeBar gFaceBar;

}  // namespace

void ConnectAttributeBar() { SetAttributeBar(&gFaceBar); }

void DisconnectAttributeBar() {
    if (GetAttributeBar() == &gFaceBar) SetAttributeBar(nullptr);
}

}  // namespace pvhub
