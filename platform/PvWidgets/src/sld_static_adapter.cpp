// A script plays a slide view by the index of a thumbnail ("#2"): a click picks it, a
// double click chooses it, a right click asks for its pop-up menu; the dump lists the
// slides' names with the current one.
#include "PvWidgets/SldStatic.h"
#include "mfc/dialog_driver.h"

namespace {

int ThumbnailIndex(const CWnd& control, const std::optional<std::string>& item) {
    const std::optional<int> index = item ? pv::ui::ItemIndex(*item) : std::nullopt;
    if (!index)
        throw pv::ui::DriverError("control " + std::to_string(control.GetDlgCtrlID()) +
                                  " takes a thumbnail as #<index>");
    return *index;
}

class SlideViewAdapter : public pv::ui::ControlAdapter {
public:
    std::string Kind(const CWnd&) const override { return "slides"; }
    void Click(CWnd& control, const std::optional<std::string>& item) override {
        static_cast<CSldStatic&>(control).PickThumbnail(ThumbnailIndex(control, item));
    }
    void DoubleClick(CWnd& control, const std::optional<std::string>& item) override {
        static_cast<CSldStatic&>(control).ChooseThumbnail(ThumbnailIndex(control, item));
    }
    void RightClick(CWnd& control, const std::optional<std::string>& item) override {
        static_cast<CSldStatic&>(control).ContextThumbnail(ThumbnailIndex(control, item));
    }
    std::string Describe(const CWnd& control) const override {
        const auto& view = static_cast<const CSldStatic&>(control);
        std::string text = " " + std::to_string(view.GetRows()) + "x" + std::to_string(view.GetColumns());
        const std::vector<const CSldFileData*> slides = view.ShownSlides();
        for (std::size_t i = 0; i < slides.size(); ++i) {
            text += i == 0 ? " " : ", ";
            text += slides[i]->GetName().GetString();
            if (static_cast<int>(i) == view.GetCurrent()) text += " (current)";
        }
        return text;
    }
};

const pv::ui::ControlAdapterRegistration sldStaticAdapterRegistration(RUNTIME_CLASS(CSldStatic),
                                                                      std::make_shared<SlideViewAdapter>());

}  // namespace
