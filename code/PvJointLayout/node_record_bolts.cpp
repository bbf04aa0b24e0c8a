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

int CNodeTypePlace::PlateIndexByName(const CString& name) const {
    for (size_t i = 0; i < m_plates.size(); ++i) {
        if (m_plates[i].desc->GetName() == name)
            return static_cast<int>(i);
    }
    return -1;
}

void CNodeTypePlace::PlaceBoltGroups(CNodeLocalize& record, const AcArray<CVarItemDesc*>& varItems) {
    UsageTally scope("4.10\t布置节点\tCNodeTypePlace::PlaceBoltGroup");
    const auto fatherOf = [this](const CString& name) {
        if (m_geometry.FindMemberByName(name) != nullptr)
            return CBoltFather::kMember;
        if (FindValidPlateByName(name) != nullptr)
            return CBoltFather::kValidPlate;
        if (PlateIndexByName(name) >= 0)
            return CBoltFather::kInvalidPlate;
        for (const CLinkBarPlace& bar : m_linkBars) {
            if (bar.desc->GetName() == name)
                return CBoltFather::kLinkBar;
        }
        return CBoltFather::kNone;
    };
    for (size_t g = 0; g < m_boltGroups.size(); ++g) {
        const CBoltGroupDesc& desc = *m_boltGroups[g];
        AcArray<CBoltPlaneDesc*> boltPlanes;
        desc.GetBoltPlaneDescArray(boltPlanes);
        std::vector<CBoltFather> fathers;
        for (const CBoltPlaneDesc* plane : boltPlanes)
            fathers.push_back(fatherOf(plane->GetFatherName()));
        int first = -1, second = -1;
        if (!CBoltLayout::ChooseBoltPlanes(fathers, first, second)) {
            Report(m_geometry, "有效螺栓面数目小于2\n");
            continue;
        }
        AcGePlane plane1, plane2;
        m_geometry.GetPlaneByName(boltPlanes[first]->GetPlaneName(), plane1);
        m_geometry.GetPlaneByName(boltPlanes[second]->GetPlaneName(), plane2);

        // Bolts on a plate father; those on a member face or a link bar follow
        // with the section regions they need.
        const int plateIndex = PlateIndexByName(desc.GetFatherName());
        const PvSteelPlate* plate = plateIndex >= 0 ? record.GetPlate(plateIndex)->GetRealPlate() : nullptr;
        if (plate == nullptr)
            continue;
        CBoltGroupSettings settings;
        settings.Read(varItems, desc.GetVarItemName());
        const double diameter = ValueOrZero(m_geometry, desc.GetDiamExp());
        const int count = static_cast<int>(std::trunc(ValueOrZero(m_geometry, desc.GetNumExp())));
        bool tooSmall = false;
        const std::vector<AcGePoint3d> local =
            CBoltLayout::OnRectangle(plate->GetLength(), plate->GetWidth(), diameter + 2, count,
                                     desc.GetPriorFlag() == "1", tooSmall);
        if (tooSmall)
            Report(m_geometry, "板尺寸太小\n");
        std::vector<AcGePoint3d> world;
        const AcGeVector3d along = plate->GetLenVec().normal(), across = plate->GetWidthVec().normal();
        for (const AcGePoint3d& point : local)
            world.push_back(plate->GetCentre() + along * point.x + across * point.y);
        auto group = std::make_unique<PvBoltGroup>();
        group->SetBolt(diameter, settings.boltGrade, settings.boltType, settings.materialCode, settings.materialName,
                       settings.lengthText);
        for (const CBoltAxis& axis : CBoltLayout::Axes(world, plane1, plane2))
            group->AddBoltDef(axis.start, axis.end);
        record.GetBoltGroup(static_cast<int>(g))->SetRealBoltGroup(group.release());
    }
}

void CNodeTypePlace::PlaceBolts(CNodeLocalize& record, const AcArray<CVarItemDesc*>& varItems) {
    UsageTally scope("4.10\t布置节点\tCNodeTypePlace::PlaceBolt");
    // The washer plates follow the base member's section.
    AcGeMatrix3d placement;
    const auto* base = m_matcher.GetMemberNum() > 0 ? dynamic_cast<const CBarMember*>(m_matcher.GetRole(0).member) : nullptr;
    const bool placed = base != nullptr && base->GetPlacementMatrix(placement);
    for (size_t b = 0; b < m_bolts.size(); ++b) {
        const CBoltDesc& desc = *m_bolts[b];
        AcGePlane plane;
        AcGePoint3d point;
        if (!m_geometry.GetPlaneByName(desc.GetPlaneName(), plane) || !m_geometry.GetPointByName(desc.GetPointName(), point))
            continue;
        CBoltSettings settings;
        settings.Calculate(desc, varItems, m_geometry, placed ? &placement : nullptr);
        auto bolt = std::make_unique<PvBolt>();
        bolt->SetMaterials(settings.materialCode, settings.washerMaterialCode, bolt->GetFields().grade,
                           settings.materialName);
        bolt->SetSizes(settings.diameter, settings.length);
        bolt->SetWasher(settings.washerLength, settings.washerWidth, settings.washerThick, settings.angle);
        bolt->SetPlacement(point, plane);
        record.GetBolt(static_cast<int>(b))->SetRealBolt(bolt.release());
    }
}
