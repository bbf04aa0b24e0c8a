/*
 * Turns the parts listed on a node's attribute item into rows of the calculation result.
 * UserItemsOf reads the item descriptions from the attribute store into UserItem values, and
 * AddUserItems books that list, either bolts or steel parts per call. Bolt rows go straight to
 * m_result, while washers, link bars and plates go through the calculator's own row methods.
 */
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PvAttribStore/InterItem.h"
#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "PvProfiles/SteelSecMgr.h"
#include "QuantityRun/NodeCalculator.h"
#include "QuantityRun/NumberText.h"
#include "node_user_items.h"
#include "run_facts.h"

namespace {

using quantityrun::UserItem;

// An attribute name the store has no descriptions for gives an empty list, so no rows are booked
// for it.
std::vector<UserItem> UserItemsOf(const CString& attName) {
    std::vector<UserItem> items;
    AcArray<CVarItemDesc*> descs;
    if (!CInterItem::GetVarItemDescArray(attName, descs)) return items;
    for (int i = 0; i < descs.length(); ++i) {
        const CVarItemDesc* desc = descs[i];
        const CString type = desc ? desc->GetStrType() : CString();
        if (!desc || desc->IsPredefined() ||
            (type != "plate" && type != "boltgroup" && type != "bolt" && type != "linkbar"))
            continue;
        UserItem item{type, {}};
        AcArray<CVarDesc*> variables;
        desc->GetVarDescArray(variables);
        for (int j = 0; j < variables.length(); ++j) {
            if (!variables[j]) continue;
            const CString name = variables[j]->GetName();
            // SectType keeps its shown text because the section lookup below is made by name;
            // every other variable keeps its real value.
            item.values[name.GetString()] =
                name == "SectType" ? variables[j]->GetShowValue() : variables[j]->GetRealValue();
        }
        items.push_back(item);
    }
    return items;
}

constexpr int kOtherMaterial = 6;

}  // namespace

void CNodeCalculator::AddUserItems(bool bolts) {
    // The same for every node of the item, and asked for twice by each: read once a run.
    const std::shared_ptr<const std::vector<UserItem>> kept = quantityrun::KeptOr(
        &quantityrun::RunFacts::nodeUserItems, m_info.m_strAttName.str(),
        [this] { return std::make_shared<const std::vector<UserItem>>(UserItemsOf(m_info.m_strAttName)); });
    const std::vector<UserItem>& items = *kept;
    // Each kind in turn, every item of it in the order listed.
    for (const char* type :
         bolts ? std::vector<const char*>{"boltgroup", "bolt"} : std::vector<const char*>{"linkbar", "plate"}) {
        for (const UserItem& item : items) {
            if (item.type != type) continue;
            const CString name = item.Text("Name");
            if (item.type == "boltgroup") {
                // The fallbacks 3 and 7 apply only when the variable is absent; a present but
                // non-numeric text reads as 0.
                m_result.AddBoltRow(name, kOtherMaterial, item.Whole("BoltType", 3), item.Whole("BoltGrade", 7),
                                    item.Real("BoltDiam"), item.Real("Len"), item.Whole("Num", 0), "");
            } else if (item.type == "bolt") {
                // The count is read as a real and cut to a whole number: "4.8" books 4, and a
                // missing Num books 0.
                m_result.AddBoltRow(name, item.Grade("Material"), 5, 9, item.Real("MaoDiam"), item.Real("Len"),
                                    static_cast<int>(item.Real("Num")), "");
                AddWasherRow(item.Real("DLen"), item.Real("DWidth"), item.Real("DThick"), item.Grade("DMaterial"));
            } else if (item.type == "linkbar") {
                double length = item.Real("Len");
                // Called for its side effect: it rounds length in place to a tenth, so 1234.56
                // goes on as 1234.6. The returned text is not needed.
                FormatOneDecimal(length);
                const PvSteelSec* section = nullptr;
                const int code = item.Grade("Material");
                // A link bar whose section is not found adds no row.
                if (PvSteelSecMgr::GetSectionIDFromName(item.Text("SectType"), item.Text("Sect"), section))
                    AddSectionSteelRows(section, length, &code, &name);
            } else {
                AddBlockPlateRow(name, item.Real("Len"), item.Real("Width"), item.Real("Thick"), item.Grade("Material"),
                                 item.Whole("Num", 0));
            }
        }
    }
}
