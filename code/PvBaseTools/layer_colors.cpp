// Recolouring of three-part layers after a system code's or a detail's colour changed.
#include <map>

#include "PvAttribStore/AttData.h"
#include "PvBaseTools/LayerWalk.h"
#include "PvBaseTools/PVLayerFun.h"
#include "PvProjectStore/Project.h"
#include "PvProjectStore/SysCode.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"

namespace {

// Takes its argument by value, so the caller's string keeps its case; keys and layer names pass
// through here so that they compare without regard to case.
CString Upper(CString text) {
    text.MakeUpper();
    return text;
}

// Walks the layer table of the drawing and gives each record, open for write, its new
// colour: `colorOf` answers the colour for the record's detail path and system code,
// or a negative value to leave it. False when the table cannot be opened.
template <typename ColorOf>
bool Recolor(AcDbDatabase* db, ColorOf colorOf) {
    // Records are opened for write because setColor needs it. Returning early from the visitor
    // only skips that record, and ForEachLayerRecord still closes it.
    return pvtools::ForEachLayerRecord(db, AcDb::kForWrite, [&](AcDbLayerTableRecord& record) {
        CString detail, sysCode;
        // A name that does not split into speciality, system code and known kind keeps its colour.
        if (!CPVLayerFun::GetPvLayerInfo(CString(record.name()), detail, sysCode)) return;
        const int color = colorOf(Upper(detail), Upper(sysCode));
        if (color < 0) return;
        AcCmColor layerColor;
        layerColor.setColorIndex(static_cast<Adesk::UInt16>(color));
        record.setColor(layerColor);
    });
}

}  // namespace

// Acts only in colour display mode 1 and for a known system code. True means the layer table was
// walked, not that a layer matched.
bool CPVLayerFun::UpdateSysColor(CString sysCodePath, int color) {
    SysCodeInfo info;
    if (CIProject::GetColorShowType() != 1 || !CISysCode::GetSysCodeInfo(sysCodePath, info)) return false;
    const CString wanted = Upper(sysCodePath);
    return Recolor(acdbHostApplicationServices()->workingDatabase(),
                   [&](const CString&, const CString& code) { return code == wanted ? color : -1; });
}

// The counterpart of UpdateSysColor for the other display modes. With mainFlag 1 the path S\G\K
// becomes S\G\K_MAIN, the form GetPvLayerInfo returns for a main layer, so the plain layers of the
// same detail are left alone.
bool CPVLayerFun::UpdateDetailColor(CString detailPath, int color, int mainFlag) {
    if (detailPath.IsEmpty()) return false;
    if (mainFlag == 1) detailPath += "_MAIN";
    if (CIProject::GetColorShowType() == 1) return false;
    const CString wanted = Upper(detailPath);
    return Recolor(acdbHostApplicationServices()->workingDatabase(),
                   [&](const CString& detail, const CString&) { return detail == wanted ? color : -1; });
}

// Collects the colours in a map first and then walks the layer table once, looking up each parsed
// name.
bool CPVLayerFun::UpdateDbLayer(AcDbDatabase* db) {
    if (db == nullptr) return false;
    const bool bySysCode = CIProject::GetColorShowType() == 1;
    std::map<CString, int> colors;
    CStringArray specialities;
    CISysCode::GetSubNodeNames(CString(), specialities);
    for (int s = 0; s < specialities.GetSize(); ++s) {
        const CString& speciality = specialities[s];
        if (bySysCode) {
            SysCodeInfoArray codes;
            CISysCode::GetAllCodeInfos(speciality, codes);
            for (int c = 0; c < codes.GetSize(); ++c) {
                // Keys are two-level here, such as S\C, to match the system code that
                // GetPvLayerInfo returns; the detail branch below builds three-level keys such as
                // S\G\K. Both are upper case because Recolor passes upper-case text to the lookup.
                colors[Upper(speciality + "\\" + codes[c]->m_strName)] = codes[c]->m_nColor;
            }
            continue;
        }
        CStringArray groups;
        CIAttData::GetSubNodeNames(speciality, groups);
        for (int g = 0; g < groups.GetSize(); ++g) {
            CStringArray kinds;
            CIAttData::GetSubNodeNames(speciality + "\\" + groups[g], kinds);
            for (int k = 0; k < kinds.GetSize(); ++k) {
                const CString key = Upper(speciality + "\\" + groups[g] + "\\" + kinds[k]);
                colors[key] = CIAttData::GetDetailColorIndex(key);
            }
        }
    }
    // With no colours known there is nothing to apply, so the layer table is not opened.
    if (colors.empty()) return false;
    return Recolor(db, [&](const CString& detail, const CString& code) {
        const auto found = colors.find(bySysCode ? code : detail);
        // A layer without an entry yields -1, and a negative colour stored in the map has the same
        // effect: Recolor leaves the layer as it is.
        return found == colors.end() ? -1 : found->second;
    });
}
