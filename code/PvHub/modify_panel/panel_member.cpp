#include "panel_member.h"

#include <cstdlib>
#include <memory>

#include "acdb/open_object.h"
#include "aced/transaction_manager.h"
#include "acdbgeom/line.h"
#include "mfc/app.h"
#include "placement/beam_level.h"
#include "placement/coordinate_bound.h"
#include "placement/equal_members.h"

namespace pvhub {

PanelMember::PanelMember(const AcDbObjectIdArray& selection) {
    if (selection.isEmpty() || acdbOpenObject(bar_, selection[0], AcDb::kForWrite) != Acad::eOk) {
        bar_ = nullptr;
        return;
    }
    straight_ = BaseLineEnds(*bar_, start_, end_);
}

void PanelMember::Close() {
    if (bar_ != nullptr) bar_->close();
    bar_ = nullptr;
}

const char* PanelMember::RefusalOfChange() const {
    // The path's ends, and its middle: an arc moved up or stretched may bulge beyond.
    AcGePoint3d points[3];
    const WorldPath path(*bar_);
    if (path.get() != nullptr && path.get()->getStartPoint(points[0]) == Acad::eOk &&
        path.get()->getEndPoint(points[1]) == Acad::eOk && MiddleOf(*path.get(), points[2])) {
        for (const AcGePoint3d& point : points)
            if (!LevelWithinBound(point.z)) return "修改后构件端点标高超出±1000000mm，不能修改";
        for (const AcGePoint3d& point : points)
            if (!PointWithinBound(point)) return "修改后构件端点坐标超出±1000000mm，不能修改";
    }
    AcGePoint3d start;
    AcGePoint3d end;
    if (straight_ && BaseLineEnds(*bar_, start, end)) {
        // A line shortened past its other end, a column whose bottom passed its top.
        const AcGeVector3d now = end - start;
        if (now.length() >= kSamePlaceTol && now.dotProduct(end_ - start_) <= 0.0)
            return "修改后构件方向反转，不能修改";
    }
    // The member itself stands on its old path in the drawing's index until it closes.
    const std::optional<MemberRefusal> refusal = RefusalOf(*bar_, bar_->objectId());
    if (!refusal) return nullptr;
    switch (*refusal) {
        case MemberRefusal::kNoLength: return "修改后构件长度为0，不能修改";
        case MemberRefusal::kNotSwept: return "修改后构件的截面不能沿其弧线生成实体，不能修改";
        case MemberRefusal::kBeyondBound: return "修改后构件截面位置超出±1000000mm，不能修改";
        default: return "修改后与图中已有的构件相同，不能修改";
    }
}

bool PanelMember::FinishChange() {
    if (bar_ == nullptr) return false;
    const char* refusal = RefusalOfChange();
    if (refusal == nullptr) {
        Close();
        return true;
    }
    bar_->cancel();
    bar_ = nullptr;
    AfxMessageBox(refusal, MB_OK);
    return false;
}

bool PanelMember::Refuse(const char* why) {
    Close();
    AfxMessageBox(why, MB_OK);
    return false;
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

std::optional<double> TypedNumber(const CString& text, const char* what) {
    const LevelReading reading = ReadLevelText(text);
    if (reading.fault == LevelFault::kNone) return reading.level;
    CString message;
    message.Format("%s\"%s\"%s，不能修改", what, text.GetString(),
                   reading.fault == LevelFault::kNotNumber ? "不是数值" : kBeyondLevelBound);
    AfxMessageBox(message, MB_OK);
    return std::nullopt;
}

CString ChosenText(CComboBox* box) {
    CString text;
    if (const int chosen = box->GetCurSel(); chosen >= 0) box->GetLBText(chosen, text);
    return text;
}

}  // namespace pvhub
