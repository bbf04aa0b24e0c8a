// The steel of a node's parts as one solid, for quantities.
#include <memory>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "acsolid/solid3d.h"
#include "solid_pieces.h"

bool PvSteelNode::GetAllUniteSolid(AcDb3dSolid*& out, int mode, int* status) const {
    out = pventities::RunSolidJob(PrepareAllUniteSolid(mode), status);
    return true;
}

pventities::SolidJob PvSteelNode::PrepareAllUniteSolid(int mode) const {
    assertReadEnabled();
    const CNodeLocalize* record = GetNodeLocalize();
    if (record == nullptr) return {};
    // Every part is gathered now, then united in one kernel step where the job runs.
    auto parts = std::make_shared<pventities::OwnedSolids>();
    auto unite = [&parts](AcDb3dSolid* piece) { parts->items.append(piece); };
    // Bolt groups are drawn bolts only; the bolts' washer plates are the steel they add.
    for (int i = 0; i < record->GetLinkBarNum(); ++i) {
        if (const PvProfiledBar* bar = record->GetLinkBar(i)->GetRealLinkBar()) unite(bar->GetSolid(&mode));
    }
    for (int i = 0; i < record->GetPlateNum(); ++i) {
        const CPlateLocalize* plate = record->GetPlate(i);
        if (plate->IsValid() && plate->GetRealPlate() != nullptr) unite(plate->GetRealPlate()->GetSolid(&mode));
    }
    for (int i = 0; i < record->GetBoltNum(); ++i) {
        if (const PvBolt* bolt = record->GetBolt(i)->GetRealBolt()) unite(bolt->GetDianBanSolid(&mode));
    }
    return [parts](int& status) {
        AcDb3dSolid* out = nullptr;
        pventities::UniteAllInto(out, parts->items, &status);
        return out;
    };
}
