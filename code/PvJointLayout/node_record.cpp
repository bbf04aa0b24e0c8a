// The node-local record a resolved placement fills.

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvJointLayout/BarMember.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "PvJointLayout/PartSizing.h"
#include "PvJointSchema/PlateDesc.h"
#include "UsageTally/UsageTally.h"
#include "part_binding.h"

namespace {

// Plate parts are drawn in this colour.
constexpr Adesk::UInt16 kPartColour = 5;

// Reads the planes as they stand now, so the geometry has to be resolved before this is called.
// The order of the items is kept.
AcArray<AcGePlane> PlanesOf(const std::vector<CPlanePlace*>& items) {
    AcArray<AcGePlane> planes;
    for (const CPlanePlace* item : items) planes.append(item->GetRealPlane());
    return planes;
}

}  // namespace

// Each cut that has planes becomes one AddCut call carrying all its planes together: two cuts with
// one and three planes give two calls, not four.
void CNodeTypePlace::RecordCuts(const std::vector<CCutPlace>& cuts, CCutHolder& holder) {
    UsageTally scope("4.12\t布置节点\tCNodeMemberPlace::DoAllCut");
    for (const CCutPlace& cut : cuts) {
        if (cut.planes.empty()) continue;
        UsageTally one("4.13\t布置节点\tCNodeMemberPlace::DoACut");
        holder.AddCut(PlanesOf(cut.planes));
    }
}

// Builds the record in two steps, the members with their cuts and then the parts, and passes
// ownership to the caller.
std::unique_ptr<CNodeLocalize> CNodeTypePlace::MakeRecord(const AcArray<CVarItemDesc*>& varItems) {
    std::unique_ptr<CNodeLocalize> record = NewRecord();
    PlaceParts(*record, varItems);
    return record;
}

// Sizes the record from the placer's own lists. The filling loops use the same index for list and
// record, so the lists must not change length between this call and PlaceParts.
std::unique_ptr<CNodeLocalize> CNodeTypePlace::NewRecord() {
    auto record = std::make_unique<CNodeLocalize>(
        m_matcher.GetMemberNum(), static_cast<int>(m_plates.size()), static_cast<int>(m_linkBars.size()),
        static_cast<int>(m_boltGroups.size()), static_cast<int>(m_bolts.size()));
    CutMembers(*record);
    return record;
}

void CNodeTypePlace::CutMembers(CNodeLocalize& record) {
    UsageTally scope("4.7\t布置节点\tCNodeTypePlace::CutMembers");
    for (int i = 0; i < m_matcher.GetMemberNum(); ++i) {
        const CMemberRole& role = m_matcher.GetRole(i);
        CMemberLocalize* member = record.GetMember(i);
        // A member that is not a CBarMember hands over no bar, yet its side, flag and cuts are
        // still recorded.
        if (const auto* bar = dynamic_cast<const CBarMember*>(role.member); bar != nullptr)
            member->SetRealMember(bar->GetBar());
        member->SetRealConnectSide(role.connectSide);
        member->SetDirectFlag(role.directFlag);
        // m_members runs parallel to the matcher's roles because Build adds one entry per role in
        // the same order.
        RecordCuts(m_members[i].cuts, *member);
    }
}

// Plates and link bars go first: BoltPositions reads the finished plates and bars out of the
// record, so bolt groups placed earlier would find no father entity.
void CNodeTypePlace::PlaceParts(CNodeLocalize& record, const AcArray<CVarItemDesc*>& varItems) {
    PlacePlate(record, varItems);
    PlaceLinkBar(record, varItems);
    PlaceBoltGroup(record, varItems);
    PlaceBolt(record, varItems);
    // The record is reachable through the node once it is built.
    for (int i = 0; i < record.GetPlateNum(); ++i) {
        // The null test covers slots whose part was skipped while placing. For the rest, the
        // temporary pointer to the record is cleared here, after the last step that fills it.
        if (PvSteelPlate* plate = record.GetPlate(i)->GetRealPlate()) plate->SetTempNodeLocalize(nullptr);
    }
    for (int i = 0; i < record.GetLinkBarNum(); ++i) {
        if (PvProfiledBar* bar = record.GetLinkBar(i)->GetRealLinkBar()) bar->SetTempNodeLocalize(nullptr);
    }
}

// Makes one steel plate per placer whose planes and sizes pass. A plate that fails is skipped but
// keeps its empty slot, so the indices of the later plates do not shift.
void CNodeTypePlace::PlacePlate(CNodeLocalize& record, const AcArray<CVarItemDesc*>& varItems) {
    UsageTally scope("4.8\t布置节点\tCNodeTypePlace::PlacePlate");
    for (size_t i = 0; i < m_plates.size(); ++i) {
        const CPlatePlace& place = m_plates[i];
        CPlateLocalize* slot = record.GetPlate(static_cast<int>(i));
        const AcGePlane planes[3] = {place.planes[0]->GetRealPlane(), place.planes[1]->GetRealPlane(),
                                     place.planes[2]->GetRealPlane()};
        CPlateSizes sizes;
        if (!CPlateSizes::CheckPlanes(place.desc->GetName(), planes, m_geometry) ||
            !sizes.Calculate(*place.desc, varItems, m_geometry))
            continue;
        // The unique_ptr owns the plate until it is released into the slot, so a failed SetPlane
        // frees it.
        auto plate = std::make_unique<PvSteelPlate>();
        if (!plate->SetPlane(AcArray<AcGePlane>{planes[0], planes[1], planes[2]})) continue;
        plate->SetSizes(sizes.length, sizes.width, sizes.thick);
        plate->SetMaterial(sizes.material.code, sizes.material.name);
        plate->setColorIndex(kPartColour);
        pv::jointlayout::BindToRecord(*plate, record);
        slot->SetRealPlate(plate.release());
        // A plate that is not valid is still built and cut; its slot merely carries the mark.
        slot->SetIsValid(place.valid);
        RecordCuts(place.cuts, *slot);
    }
}
