/*
 * Keeps an object's outline as the control's window text, and lets a script type that outline and
 * read it back through an adapter. Typed text is first brought to numbers joined by single TABs,
 * then checked, then stored, so a refused outline changes nothing. The window text is the sole
 * store of the points: GetPoints, GetObjData and the adapter's description read it from there.
 */
#include "ParamSketch/ParamDrwCtrl.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "mfc/dialog_driver.h"

IMPLEMENT_DYNAMIC(CParamDrwCtrl, CWnd)

namespace {

// Texts of numbers joined by one TAB, whatever separated them.
// Whether every TAB-separated piece is a finite number.
bool AllFiniteNumbers(const CString& tabbed) {
    std::string piece;
    std::istringstream pieces(tabbed.str());
    // An empty text has no pieces and passes, so an empty outline is accepted.
    while (std::getline(pieces, piece, '\t')) {
        char* end = nullptr;
        const double value = std::strtod(piece.c_str(), &end);
        // Three cases are refused: nothing read as a number, something left after it as in "1x",
        // and the "inf", "nan" or overflowing values that strtod itself accepts.
        if (end == piece.c_str() || *end != '\0' || !std::isfinite(value)) return false;
    }
    return true;
}

CString TabSeparated(const CString& text) {
    std::string joined;
    bool gap = false;
    for (char c : text.str()) {
        if (c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n') {
            // A separator is only remembered here and written before the next character, so
            // leading and trailing ones vanish: " 1, 2 " becomes "1", TAB, "2".
            gap = !joined.empty();
            continue;
        }
        if (gap) joined += '\t';
        gap = false;
        joined += c;
    }
    return CString(joined.c_str());
}

// What the user does to the drawing headless: types its outline, clicks on it.
class ParamSketchAdapter : public pv::ui::ControlAdapter {
public:
    std::string Kind(const CWnd&) const override { return "sketch"; }
    void SetText(CWnd& control, const std::string& text) override {
        auto& sketch = static_cast<CParamDrwCtrl&>(control);
        // ShowNothing sets the object to -1, and an outline typed then would belong to no object.
        if (sketch.ShownObject() < 0) throw pv::ui::DriverError("the drawing shows no object");
        if (!sketch.SetPoints(CString(text.c_str())))
            throw pv::ui::DriverError("the outline holds something other than finite numbers: \"" + text + "\"");
    }
    std::string Describe(const CWnd& control) const override {
        const auto& sketch = static_cast<const CParamDrwCtrl&>(control);
        std::string points = sketch.GetPoints().str();
        for (char& c : points)
            if (c == '\t') c = ' ';
        return " tool=" + std::to_string(sketch.GetTool()) + " object=" + std::to_string(sketch.ShownObject()) +
               " points=\"" + points + "\"";
    }
};

// Ties the adapter to the control's runtime class during static initialisation, before any dialog
// is driven from main.
const pv::ui::ControlAdapterRegistration paramDrwCtrlRegistration(RUNTIME_CLASS(CParamDrwCtrl),
                                                                  std::make_shared<ParamSketchAdapter>());

}  // namespace

void CParamDrwCtrl::CPicDerData::GetData(CString* t1, CString* points, CString* t3, CString* t4, CString* t5,
                                         double* d1, double* d2) const {
    for (CString* empty : {t1, t3, t4, t5})
        if (empty) empty->Empty();
    if (points) *points = points_;
    for (double* zero : {d1, d2})
        if (zero) *zero = 0;
}

void CParamDrwCtrl::ShowObject(long id, const CString& points) {
    shown_ = id;
    // The points are put into TAB form but not checked for being numbers, as SetPoints does with
    // the user's text.
    SetWindowText(TabSeparated(points));
}

CString CParamDrwCtrl::GetPoints() const {
    CString text;
    GetWindowText(text);
    return text;
}

bool CParamDrwCtrl::SetPoints(const CString& text) {
    const CString tabbed = TabSeparated(text);
    if (!AllFiniteNumbers(tabbed)) return false;
    SetWindowText(tabbed);
    return true;
}

bool CParamDrwCtrl::GetObjData(long id, CPicDerData& data) const {
    // The test for negative ids matters after ShowNothing: asking for object -1 would otherwise
    // match shown_ and succeed.
    if (id < 0 || id != shown_) return false;
    data.points_ = GetPoints();
    return true;
}
