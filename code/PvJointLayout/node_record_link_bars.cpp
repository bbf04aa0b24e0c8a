// The link bars of a node: their variables before the resolution, their bars
// in the node's record after it.

#include <memory>

#include "PvEntities/NodeLocalize.h"
#include "PvJointLayout/BarMember.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "PvJointLayout/PartSizing.h"
#include "PvJointSchema/LinkBarDesc.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "UsageTally/UsageTally.h"
#include "acge/tolerance.h"
#include "ge_support.h"
#include "part_binding.h"
#include "var_items.h"

using namespace pv::jointlayout;

namespace {

// Link bars are laid against their planes more loosely than points are placed.
const AcGeTol kAttachTol(1.0, 0.001);
// Link bars are drawn in this colour.
constexpr Adesk::UInt16 kLinkBarColour = 5;

}  // namespace

// Finds a link bar's section names in its variable item: the size from the real value of "Sect",
// the type from the shown value of "SectType". If no such variable exists, both names come back
// empty with a true result, so callers still have to look the section up. False means only that a
// reference to a member's section could not be followed.
bool CNodeTypePlace::GetLinkBarSection(const CLinkBarPlace& bar, const AcArray<CVarItemDesc*>& varItems,
                                       CString& typeName, CString& sizeName) const {
    typeName.Empty();
    sizeName.Empty();
    ForEachVariableOf(varItems, VarItemNameOf(bar.desc->GetSecSize(), "_Sect"), [&](const CVarDesc& variable) {
        if (variable.GetName() == "Sect")
            sizeName = variable.GetRealValue();
        else if (variable.GetName() == "SectType")
            typeName = variable.GetShowValue();
    });
    // "_M1_Sect" takes the section of the member M1.
    if (sizeName.Find("_Sect") <= 0) return true;
    // Reached only when "_Sect" stands at position 1 or later, as at 3 in "_M1_Sect". A name
    // without it, or one starting with it, has already been returned as it is.
    const CMemberRole* role = m_geometry.FindMemberByName(VarItemNameOf(sizeName, "_Sect"));
    const auto* member = role != nullptr ? dynamic_cast<const CBarMember*>(role->member) : nullptr;
    // An unknown member, a member that is not a bar and a bar without an entity all end as a null
    // section, so one message below covers them.
    const PvSteelSec* section =
        member != nullptr && member->GetBar() != nullptr ? member->GetBar()->GetSteelSec() : nullptr;
    // Separate variables keep sizeName intact until both lookups succeed; the message still needs
    // the original reference.
    CString type, size;
    if (section == nullptr || !section->GetSizeName(size) || !section->GetBelongTypeName(type)) {
        Report(m_geometry, "获得截面名失败" + sizeName + "\n");
        return false;
    }
    typeName = type;
    sizeName = size;
    return true;
}

// Publishes each link bar's length, type and section parameters as variables. It has to run after
// the members are matched, since a section may be borrowed from a member, and before the
// resolution, so that the expressions evaluated there can use these variables.
void CNodeTypePlace::GenerateLinkBarVariableArray(const AcArray<CVarItemDesc*>& varItems) {
    UsageTally scope("4.5\t布置节点\tCNodeTypePlace::GenerateLinkBarVariableArray");
    for (const CLinkBarPlace& bar : m_linkBars) {
        // Evaluated ahead of the resolution, so the length expression can draw only on what is
        // already known at this point.
        const double length = ValueOrZero(m_geometry, bar.desc->GetLenExp());
        CString typeName, sizeName;
        GetLinkBarSection(bar, varItems, typeName, sizeName);
        CStringArray parameters;
        const PvSteelSec* section = nullptr;
        if (PvSteelSecMgr::GetSectionIDFromName(typeName, sizeName, section) && section != nullptr) {
            CStringArray* pairs = nullptr;
            section->GetAllKeyValuePair(pairs);
            // The array of pairs is handed over to the caller; the unique_ptr deletes it at the
            // end of the block, after its contents are copied.
            const std::unique_ptr<CStringArray> owned(pairs);
            if (owned) parameters.Append(*owned);
        } else {
            Report(m_geometry, "截面" + sizeName + "不存在");
        }
        // The variables are added even when the section was not found; the parameters are then
        // empty, but the name, length and type are still passed on.
        m_geometry.AddVariableArray(CLinkBarSizes::VariableArray(bar.desc->GetName(), length, typeName, parameters));
    }
}

// Makes the profiled bars once the geometry is resolved. A bar is skipped when its sizes, its
// section or its position fail, and its slot then stays empty while the later bars keep their
// indices.
void CNodeTypePlace::PlaceLinkBar(CNodeLocalize& record, const AcArray<CVarItemDesc*>& varItems) {
    UsageTally scope("4.9\t布置节点\tCNodeTypePlace::PlaceLinkBar");
    for (size_t i = 0; i < m_linkBars.size(); ++i) {
        const CLinkBarPlace& place = m_linkBars[i];
        // A length that does not evaluate refuses the bar: none is made 0 long.
        CLinkBarSizes sizes;
        if (!sizes.Calculate(*place.desc, varItems, m_geometry)) continue;
        CString typeName, sizeName;
        // The names are read again rather than kept from the variable step. A failed reference is
        // caught by the section lookup that follows.
        GetLinkBarSection(place, varItems, typeName, sizeName);
        const PvSteelSec* section = nullptr;
        // The pointer serves only to prove that the section exists; the bar itself is given the
        // section by name.
        if (!PvSteelSecMgr::GetSectionIDFromName(typeName, sizeName, section) || section == nullptr) {
            Report(m_geometry, "找不到指定的连接型钢：" + sizeName + "\n");
            continue;
        }
        auto bar = std::make_unique<PvProfiledBar>();
        bar->SetLinkBar(true);
        bar->SetLinkBarMaterial(sizes.material.code, sizes.material.name);
        bar->SetSectionIDByName(typeName, sizeName);
        // The planes are passed in the order of the definition's three attach planes, which the
        // two indices go with. On failure the unique_ptr frees the unfinished bar.
        if (!bar->SetAttachToThreePlane(place.desc->GetFirstIndex(), place.desc->GetSecondIndex(),
                                        place.planes[0]->GetRealPlane(), place.planes[1]->GetRealPlane(),
                                        place.planes[2]->GetRealPlane(), sizes.length, kAttachTol)) {
            Report(m_geometry, "计算型钢位置出错\n");
            continue;
        }
        bar->setColorIndex(kLinkBarColour);
        BindToRecord(*bar, record);
        CLinkBarLocalize* slot = record.GetLinkBar(static_cast<int>(i));
        // From here on the slot holds the bar, and cuts are recorded only for bars that got this
        // far.
        slot->SetRealLinkBar(bar.release());
        RecordCuts(place.cuts, *slot);
    }
}
