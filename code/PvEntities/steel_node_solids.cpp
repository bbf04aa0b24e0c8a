// The steel of a node's parts as one solid, for quantities.
#include <memory>
#include <vector>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "acsolid/solid3d.h"
#include "solid_pieces.h"

bool PvSteelNode::GetAllUniteSolid(AcDb3dSolid*& out, SolidFactory::Mode mode, int* status) const {
    out = pventities::RunSolidJob(PrepareAllUniteSolid(mode), status);
    return true;
}

void PvSteelNode::UnitedPlates(std::vector<const PvSteelData*>& plates) const {
    assertReadEnabled();
    const CNodeLocalize* record = GetNodeLocalize();
    for (int i = 0; record != nullptr && i < record->GetPlateNum(); ++i) {
        const CPlateLocalize* plate = record->GetPlate(i);
        if (plate->IsValid() && plate->GetRealPlate() != nullptr) plates.push_back(plate->GetRealPlate());
    }
}

pventities::SolidJob PvSteelNode::PrepareAllUniteSolid(SolidFactory::Mode mode) const {
    assertReadEnabled();
    const CNodeLocalize* record = GetNodeLocalize();
    if (record == nullptr) return {};
    // Every part is gathered now, then united in one kernel step where the job runs.
    auto parts = std::make_shared<pventities::OwnedSolids>();
    auto unite = [&parts](AcDb3dSolid* piece) { parts->items.append(piece); };
    for (int i = 0; i < record->GetLinkBarNum(); ++i) {
        if (const PvProfiledBar* bar = record->GetLinkBar(i)->GetRealLinkBar()) unite(bar->GetSolid(&mode));
    }
    std::vector<const PvSteelData*> plates;
    UnitedPlates(plates);
    for (const PvSteelData* plate : plates) unite(plate->GetSolid(&mode));
    // Bolt groups are drawn bolts only; the bolts' washer plates are the steel they add.
    auto washers = std::make_shared<std::vector<PvSolidBody::BuildJob>>();
    for (int i = 0; i < record->GetBoltNum(); ++i) {
        if (const PvBolt* bolt = record->GetBolt(i)->GetRealBolt())
            if (PvSolidBody::BuildJob washer = bolt->PrepareDianBanSolid(&mode)) washers->push_back(std::move(washer));
    }
    return [parts, washers](int& status) {
        for (const PvSolidBody::BuildJob& washer : *washers) parts->items.append(washer());
        AcDb3dSolid* out = nullptr;
        pventities::UniteAllInto(out, parts->items, &status);
        return out;
    };
}
