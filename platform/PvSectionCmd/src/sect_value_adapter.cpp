// What the user does to a section picture: selects a named value on it ("@dialog select
// 1001 a1"), then types its number ("@dialog set 1001 3000").

#include "PvSectionCmd/SectMng.h"
#include "mfc/dialog_driver.h"

namespace {

// Turns the driver's text commands into calls on the picture window. Select has to come before
// SetText, because the window remembers the chosen name between the two commands. A refusal is
// thrown as a DriverError and leaves the shown numbers as they were.
class SectValueAdapter : public pv::ui::ControlAdapter {
public:
    std::string Kind(const CWnd&) const override { return "picture"; }
    void Select(CWnd& control, const std::string& item) override {
        auto& picture = static_cast<CSectValueWnd&>(control);
        if (!picture.SelectValue(item)) throw pv::ui::DriverError("the picture shows no value " + item);
    }
    void SetText(CWnd& control, const std::string& text) override {
        auto& picture = static_cast<CSectValueWnd&>(control);
        // Tested before the text, since TypeValue answers false both for a bad text and for a
        // selection that matches nothing, and the user needs to know which it was.
        if (picture.Selected().empty()) throw pv::ui::DriverError("no value of the picture is selected");
        if (!picture.TypeValue(text))
            throw pv::ui::DriverError("the value " + picture.Selected() + " takes a number or a list of numbers, not " +
                                      text);
    }
    std::string Describe(const CWnd& control) const override {
        const auto& picture = static_cast<const CSectValueWnd&>(control);
        std::string text;
        if (!picture.HasPicture()) return " picture=none";
        if (!picture.Selected().empty()) text += " selected=" + picture.Selected();
        // A value without a number is still listed, as its name followed by a bare "=".
        for (const CSectValueWnd::ShownValue& value : picture.Values())
            text += "\n    " + value.name + "=" + value.text.value_or("");
        return text;
    }
};

// Constructed during static initialisation and keyed to the window's runtime class, which is what
// the casts to CSectValueWnd above rely on.
const pv::ui::ControlAdapterRegistration sectValueAdapterRegistration(RUNTIME_CLASS(CSectValueWnd),
                                                                      std::make_shared<SectValueAdapter>());

}  // namespace
