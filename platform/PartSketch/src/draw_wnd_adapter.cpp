// The drawing window as a script sees it: "@dialog dump" tells whether a picture is shown,
// how much of it there is, and the values handed to it.
#include <sstream>

#include "PartSketch/DrawWnd.h"
#include "mfc/dialog_driver.h"

namespace {

class DrawWndAdapter : public pv::ui::ControlAdapter {
public:
    std::string Kind(const CWnd&) const override { return "drawing"; }
    std::string Describe(const CWnd& control) const override {
        const auto& window = static_cast<const CDrawWnd&>(control);
        std::ostringstream out;
        if (const auto& picture = window.GetPicture()) {
            out << " lines=" << picture->lines.size() << " arcs=" << picture->arcs.size() << " values=";
            for (std::size_t i = 0; i < picture->values.size(); ++i) out << (i ? "," : "") << picture->values[i].name;
        } else {
            out << " empty";
        }
        CStringArray texts;
        window.GetVarList(&texts);
        if (texts.GetSize() > 0) {
            out << "\n   ";
            for (INT_PTR i = 0; i < texts.GetSize(); ++i) out << ' ' << texts[i].str();
        }
        return out.str();
    }
};

const pv::ui::ControlAdapterRegistration drawWndAdapterRegistration(RUNTIME_CLASS(CDrawWnd),
                                                                    std::make_shared<DrawWndAdapter>());

}  // namespace
