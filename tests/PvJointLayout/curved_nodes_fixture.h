#pragma once
// H bars along lines and arcs for the shipped node definitions: the sizes of the three
// rolled H kinds in the fixture's catalogue, members given by their paths and their
// lengths once a node's cut has taken its part, and the hand figures of such cuts.

#include <cmath>
#include <memory>
#include <utility>

#include "acdbgeom/arc.h"
#include "library_nodes.h"

namespace curvednodes {

using namespace jointtest;

constexpr double kPi = 3.14159265358979323846;

// The sizes of an H section.
struct HSize {
    const char* type;
    const char* name;
    double h, b, tw, tf;
};
const HSize kHN400{"热轧H型钢（窄翼缘）", "HN400*200", 400, 200, 8, 13};
const HSize kHM294{"热轧H型钢（中翼缘）", "HM294*200", 294, 200, 8, 12};
const HSize kHW300{"热轧H型钢（宽翼缘）", "HW300*300", 300, 300, 10, 15};

// A member: its kind, section and path (a line from `from` to `to`, or an arc of the
// radius about `from` in the plane of `normal` between the angles), and its length once
// the node's cut has taken its part.
struct MemberCase {
    Object::Kind kind;
    HSize size;
    AcGePoint3d from;
    AcGePoint3d to;
    double radius = 0;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    double startAngle = 0;
    double endAngle = 0;
    double length = 0;
};

// A line from `from` to `to`; its length less `cut`.
inline MemberCase Line(Object::Kind kind, const HSize& size, const AcGePoint3d& from, const AcGePoint3d& to,
                       double cut = 0) {
    return {kind, size, from, to, 0, AcGeVector3d::kZAxis, 0, 0, from.distanceTo(to) - cut};
}

// An arc about `centre`; its length less `cut`.
inline MemberCase Arc(Object::Kind kind, const HSize& size, const AcGePoint3d& centre, const AcGeVector3d& normal,
                      double radius, double from, double to, double cut = 0) {
    return {kind, size, centre, centre, radius, normal, from, to, radius * (to - from) - cut};
}

// What a plane `across` from the node point square to a curve's end takes of a member
// of radius `radius` along its middle: the plane meets the outer edge of the section
// (`half` out from the middle) first, on the circle of radius radius + half.
inline double CutAlong(double radius, double half, double across) {
    return radius * std::asin(across / (radius + half));
}

// Where the end plate's outer face stands from the column's axis.
inline double PlateFace(const HSize& column) { return column.h / 2 + 20; }

class CurvedMemberNodes : public LibraryNodes {
protected:
    void SetUp() override {
        LibraryNodes::SetUp();
        AddSize(kSecRolledHMedium, "HM", kHM294);
        AddSize(kSecRolledHWide, "HW", kHW300);
    }

    // A type of the kind holding the size.
    void AddSize(secTypeAttdId kind, const char* preName, const HSize& size) {
        PvSteelSecType* type = nullptr;
        ASSERT_TRUE(PvSteelSecMgr::AddSecType(nodeId_, kind, type));
        type->SetSecTypeName(size.type);
        type->SetTypePreName(preName);
        InsertSize(*type, size);
    }

    // The size put into the type.
    static void InsertSize(PvSteelSecType& type, const HSize& size) {
        PvSteelSec* sec = nullptr;
        PvSteelSecType::NewSteelSec(sec);
        sec->SetSizeName(size.name);
        for (const auto& [key, value] : {std::pair{"H", size.h}, {"B", size.b}, {"Tw", size.tw}, {"Tf", size.tf}})
            sec->SetParamValue(key, value);
        type.InsertSecSize(sec);
    }

    static std::unique_ptr<PvProfiledBar> BarOf(const MemberCase& member) {
        auto bar = std::make_unique<PvProfiledBar>();
        const PvSteelSec* found = nullptr;
        EXPECT_TRUE(PvSteelSecMgr::GetSectionIDFromName(member.size.type, member.size.name, found)) << member.size.name;
        if (found != nullptr) bar->SetSectionID(found->SectionID());
        auto* pos = new ObjXBLIPos();
        if (member.radius > 0) {
            const AcDbArc path(member.from, member.normal, member.radius, member.startAngle, member.endAngle);
            pos->SetCurve(&path);
        } else {
            const AcDbLine path(member.from, member.to);
            pos->SetCurve(&path);
        }
        bar->SetObjectPos(pos);
        bar->SetKind(member.kind);
        return bar;
    }
};

const AcGePoint3d kOrigin(0, 0, 0);
// A column up from the origin, its flanges facing Y; beams 3000 up.
inline MemberCase Column(const HSize& size) { return Line(Object::kSteelColumn, size, kOrigin, {0, 0, 3600}); }
constexpr double kLevel = 3000;
const AcGeVector3d kUp = AcGeVector3d::kZAxis;
const AcGeVector3d kDown = -AcGeVector3d::kZAxis;

}  // namespace curvednodes
