#include "panel_member.h"

#include <cstdlib>
#include <memory>

#include "acdb/open_object.h"
#include "aced/transaction_manager.h"
#include "acdbgeom/line.h"

namespace pvhub {

PanelMember::PanelMember(const AcDbObjectIdArray& selection) {
    if (selection.isEmpty() || acdbOpenObject(bar_, selection[0], AcDb::kForWrite) != Acad::eOk) bar_ = nullptr;
}

void PanelMember::Close() {
    if (bar_ != nullptr) bar_->close();
    bar_ = nullptr;
}

bool BaseLineEnds(const PvProfiledBar& bar, AcGePoint3d& start, AcGePoint3d& end) {
    const std::unique_ptr<AcDbLine> line(bar.GetBaseCurve());
    if (!line) return false;
    start = line->startPoint();
    end = line->endPoint();
    return true;
}

ObjectPos* EditablePlacement(PvProfiledBar& bar) {
    // The entity hands its placement out for reading only; open for write, the member
    // is ours to change, and Update marks its solid changed.
    return const_cast<ObjectPos*>(bar.GetObjectPos());
}

void FlushPanelDisplay() {
    actrTransactionManager->flushGraphics();
    acedUpdateDisplay();
}

double BoxNumber(const CString& text) { return std::atof(text.GetString()); }

CString ChosenText(CComboBox* box) {
    CString text;
    if (const int chosen = box->GetCurSel(); chosen >= 0) box->GetLBText(chosen, text);
    return text;
}

}  // namespace pvhub
