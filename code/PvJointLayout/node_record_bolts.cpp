// The bolt groups of a node's record.

#include <cmath>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvJointLayout/BoltLayout.h"
#include "PvJointLayout/BoltSettings.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "PvJointLayout/BarMember.h"
#include "PvJointSchema/BoltDesc.h"
#include "PvJointSchema/BoltGroupDesc.h"
#include "acge/matrix3d.h"
#include "PvJointSchema/BoltPlaneDesc.h"
#include "PvJointSchema/LinkBarDesc.h"
#include "PvJointSchema/PlateDesc.h"
#include "UsageTally/UsageTally.h"
#include "acrx/acut.h"
#include "ge_support.h"

using namespace pv::jointlayout;

// Gives the position of the first plate of that name, valid or not, or -1. The same position
// addresses the plate's slot in the record.
int CNodeTypePlace::PlateIndexByName(const CString& name) const {
    for (size_t i = 0; i < m_plates.size(); ++i) {
        if (m_plates[i].desc->GetName() == name) return static_cast<int>(i);
    }
    return -1;
}

// Works as PlateIndexByName does, over the link bars; the result also addresses the bar's slot in
// the record.
int CNodeTypePlace::LinkBarIndexByName(const CString& name) const {
    for (size_t i = 0; i < m_linkBars.size(); ++i) {
        if (m_linkBars[i].desc->GetName() == name) return static_cast<int>(i);
    }
    return -1;
}

// Makes one bolt group per placer: two planes are chosen by what their fathers are, positions are
// laid out on the group's own father, and bolts are run between the planes. A group that fails on
// the way is skipped and its slot stays empty.
void CNodeTypePlace::PlaceBoltGroup(CNodeLocalize& record, const AcArray<CVarItemDesc*>& varItems) {
    UsageTally scope("4.10\t布置节点\tCNodeTypePlace::PlaceBoltGroup");
    // Classifies a father name, and the order of the tests decides when a name is shared. The
    // valid plates are asked before the full list, so kInvalidPlate means that no valid plate has
    // the name.
    const auto fatherOf = [this](const CString& name) {
        if (m_geometry.FindMemberByName(name) != nullptr) return CBoltFather::kMember;
        if (FindValidPlateByName(name) != nullptr) return CBoltFather::kValidPlate;
        if (PlateIndexByName(name) >= 0) return CBoltFather::kInvalidPlate;
        return LinkBarIndexByName(name) >= 0 ? CBoltFather::kLinkBar : CBoltFather::kNone;
    };
    for (size_t g = 0; g < m_boltGroups.size(); ++g) {
        const CBoltGroupDesc& desc = *m_boltGroups[g].desc;
        AcArray<CBoltPlaneDesc*> boltPlanes;
        desc.GetBoltPlaneDescArray(boltPlanes);
        std::vector<CBoltFather> fathers;
        // One entry per bolt plane in the same order, so the indices chosen below also address
        // boltPlanes.
        for (const CBoltPlaneDesc* plane : boltPlanes) fathers.push_back(fatherOf(plane->GetFatherName()));
        int first = -1, second = -1;
        if (!CBoltLayout::ChooseBoltPlanes(fathers, first, second)) {
            Report(m_geometry, "有效螺栓面数目小于2\n");
            continue;
        }
        AcGePlane plane1, plane2;
        m_geometry.GetPlaneByName(boltPlanes[first]->GetPlaneName(), plane1);
        m_geometry.GetPlaneByName(boltPlanes[second]->GetPlaneName(), plane2);

        CBoltGroupSettings settings;
        settings.Read(varItems, desc.GetVarItemName());
        const double diameter = ValueOrZero(m_geometry, desc.GetDiamExp());
        // The count is cut off, not rounded: 4.9 gives 4 bolts.
        const int count = static_cast<int>(std::trunc(ValueOrZero(m_geometry, desc.GetNumExp())));
        std::vector<AcGePoint3d> world;
        // The layout gets the diameter plus 2, while the bolts keep the plain diameter: a bolt of
        // 20 is laid out with 22.
        if (!BoltPositions(desc, record, varItems, diameter + 2, count, world)) continue;
        auto group = std::make_unique<PvBoltGroup>();
        group->SetBolt(diameter, settings.boltGrade, settings.boltType, settings.materialCode, settings.materialName,
                       settings.lengthText);
        // The two chosen planes turn the laid-out points into axes, and each axis becomes one bolt
        // definition.
        for (const CBoltAxis& axis : CBoltLayout::Axes(world, plane1, plane2)) group->AddBoltDef(axis.start, axis.end);
        record.GetBoltGroup(static_cast<int>(g))->SetRealBoltGroup(group.release());
    }
}

// Appends the world positions of a group's bolts according to the kind of its father. False means
// that the father is unknown or has no entity, or that the layout on a member or bar failed.
bool CNodeTypePlace::BoltPositions(const CBoltGroupDesc& desc, const CNodeLocalize& record,
                                   const AcArray<CVarItemDesc*>& varItems, double dh, int count,
                                   std::vector<AcGePoint3d>& world) {
    // The father: a plate (valid or not), a matched member, a link bar.
    const CString father = desc.GetFatherName();
    // Plates are asked first, so a plate wins over a member or link bar of the same name.
    if (const int plate = PlateIndexByName(father); plate >= 0) {
        const PvSteelPlate* entity = record.GetPlate(plate)->GetRealPlate();
        // PlacePlate leaves the slot empty for a plate it refused, and a group on such a plate is
        // dropped with it.
        if (entity == nullptr) return false;
        // The plate's centre is the origin and its length and width directions are the axes. They
        // are normalised because the local coordinates are multiplied by them directly.
        BoltsOnRectangle(entity->GetLen(), entity->GetWidth(), entity->GetCenterPoint(), entity->GetLenVec().normal(),
                         entity->GetWidthVec().normal(), desc, dh, count, world);
        return true;
    }
    if (const CMemberRole* role = m_geometry.FindMemberByName(father))
        return BoltsOnMemberFace(*role, desc, dh, count, world);
    // The placer's entry and the record's slot share one index, so both describe the same bar.
    if (const int bar = LinkBarIndexByName(father); bar >= 0)
        return BoltsOnLinkBar(m_linkBars[bar], *record.GetLinkBar(bar), desc, varItems, dh, count, world);
    return false;
}

// Lays the bolts out in the rectangle's own plane and carries them into the world. x and y must be
// unit vectors at right angles, or the spacing would be distorted.
void CNodeTypePlace::BoltsOnRectangle(double length, double width, const AcGePoint3d& origin, const AcGeVector3d& x,
                                      const AcGeVector3d& y, const CBoltGroupDesc& desc, double dh, int count,
                                      std::vector<AcGePoint3d>& world) const {
    bool tooSmall = false;
    const std::vector<AcGePoint3d> local =
        CBoltLayout::OnRectangle(length, width, dh, count, desc.GetPriorFlag() == "1", tooSmall);
    // A rectangle that is too small is only reported; whatever positions the layout returned are
    // still used.
    if (tooSmall) Report(m_geometry, "板尺寸太小\n");
    // With the origin at (1000, 2000, 0) and x and y along the world axes, the local point (50,
    // -30) becomes (1050, 1970, 0). Points are added to what the vector already holds.
    for (const AcGePoint3d& point : local) world.push_back(origin + x * point.x + y * point.y);
}

// Makes the single bolts, each from a named point and a named plane. If either name is not found,
// the bolt is skipped and its slot stays empty.
void CNodeTypePlace::PlaceBolt(CNodeLocalize& record, const AcArray<CVarItemDesc*>& varItems) {
    UsageTally scope("4.10\t布置节点\tCNodeTypePlace::PlaceBolt");
    // The washer plates follow the base member's section.
    AcGeMatrix3d placement;
    // The member count is tested first because a node without members has no role 0 to ask.
    const auto* base =
        m_matcher.GetMemberNum() > 0 ? dynamic_cast<const CBarMember*>(m_matcher.GetRole(0).member) : nullptr;
    const bool placed = base != nullptr && base->GetPlacementMatrix(placement);
    for (size_t b = 0; b < m_bolts.size(); ++b) {
        const CBoltDesc& desc = *m_bolts[b].desc;
        AcGePlane plane;
        AcGePoint3d point;
        if (!m_geometry.GetPlaneByName(desc.GetPlaneName(), plane) ||
            !m_geometry.GetPointByName(desc.GetPointName(), point))
            continue;
        CBoltSettings settings;
        // Without a base bar, or without its placement matrix, the settings are calculated with a
        // null matrix.
        settings.Calculate(desc, varItems, m_geometry, placed ? &placement : nullptr);
        auto bolt = std::make_unique<PvBolt>();
        // The grade passed in is the one the new bolt already has, so this call sets the materials
        // and leaves the grade alone.
        bolt->SetMaterials(settings.materialCode, settings.washerMaterialCode, bolt->GetFields().grade,
                           settings.materialName);
        bolt->SetSizes(settings.diameter, settings.length);
        bolt->SetWasher(settings.washerLength, settings.washerWidth, settings.washerThick, settings.angle);
        bolt->SetPlacement(point, plane);
        record.GetBolt(static_cast<int>(b))->SetRealBolt(bolt.release());
    }
}
