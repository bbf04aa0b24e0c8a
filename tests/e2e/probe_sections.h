#pragma once
// The rolled narrow-flange H sizes the probe scripts place bars of, as the section
// type "HN" of the loaded catalogue.

#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSecMgr.h"
#include "ShareFacts/ComData.h"

namespace probe {

// Adds the type with HN400*200 and HN300*150 to the loaded catalogue; false when
// the catalogue takes no new type.
inline bool AddNarrowFlangeSizes() {
    char node = 0;
    PvSteelSecType* type = nullptr;
    PvSecTypeID nodeId;
    if (!PvSteelSecMgr::AddTypeNode(PvSecTypeID(), node) || !nodeId.SetSecTypeId(0, node) ||
        !PvSteelSecMgr::AddSecType(nodeId, kSecRolledHNarrow, type) || type == nullptr) {
        return false;
    }
    type->SetSecTypeName("HN");
    type->SetTypePreName("HN");
    const struct {
        const char* name;
        double h, b, tw, tf;
    } sizes[] = {{"HN400*200", 400, 200, 8, 13}, {"HN300*150", 300, 150, 6.5, 9}};
    for (const auto& size : sizes) {
        PvSteelSec* sec = nullptr;
        PvSteelSecType::NewSteelSec(sec);
        sec->SetSizeName(size.name);
        sec->SetParamValue("H", size.h);
        sec->SetParamValue("B", size.b);
        sec->SetParamValue("Tw", size.tw);
        sec->SetParamValue("Tf", size.tf);
        type->InsertSecSize(sec);
    }
    return true;
}

// A catalogue of the current folder holding only those sizes, for bars without a
// project.
inline bool MakeFolderSections() {
    CComData::SetComParPrjDir(".");
    PvSteelSecMgr::Load();
    return AddNarrowFlangeSizes();
}

// The id of HN400*200, added to the catalogue in use (the project's, or else one of
// the current folder) when it lacks it.
inline bool ProbeSection(PvSectionID& id) {
    const PvSteelSec* found = nullptr;
    if (!PvSteelSecMgr::GetSectionIDFromName("HN", "HN400*200", found)) {
        if (CComData::GetComParPrjDir().IsEmpty()) {
            MakeFolderSections();
        } else {
            if (!PvSteelSecMgr::IsLoaded()) PvSteelSecMgr::Load();
            AddNarrowFlangeSizes();
        }
        if (!PvSteelSecMgr::GetSectionIDFromName("HN", "HN400*200", found)) return false;
    }
    id = found->SectionID();
    return true;
}

}  // namespace probe
