// How a dialog's dump shows the drawing preview: what its view looks at and how much
// of the drawing it drew, so that scripts and tests see a drawing arrive in the window.
#include <cstdio>
#include <string>

#include "PvJointPanel/DwgViewCtrl.h"
#include "acgs/gs_view.h"
#include "mfc/dialog_driver.h"

namespace {

std::string Number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value == 0.0 ? 0.0 : value);  // no "-0"
    return buffer;
}

std::string Triple(double x, double y, double z) { return "(" + Number(x) + "," + Number(y) + "," + Number(z) + ")"; }

}  // namespace

class CDwgViewCtrlAdapter : public pv::ui::ControlAdapter {
public:
    std::string Kind(const CWnd&) const override { return "drawing view"; }
    std::string Describe(const CWnd& control) const override {
        const AcGsView* view = static_cast<const CDwgViewCtrl&>(control).m_pView;
        if (view == nullptr) return " empty";
        const AcGePoint3d target = view->target();
        const AcGeVector3d eye = (view->position() - target).normal();
        return " strokes=" + std::to_string(view->frame().strokes.size()) +
               " target=" + Triple(target.x, target.y, target.z) + " eye=" + Triple(eye.x, eye.y, eye.z) +
               " field=" + Number(view->fieldWidth()) + "x" + Number(view->fieldHeight());
    }
};

namespace {
const pv::ui::ControlAdapterRegistration dwgViewAdapterRegistration(RUNTIME_CLASS(CDwgViewCtrl),
                                                                    std::make_shared<CDwgViewCtrlAdapter>());
}  // namespace
