#include <cctype>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "PvAttribStore/InterItem.h"
#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "PvProfiles/SteelSecMgr.h"
#include "QuantityRun/NodeCalculator.h"
#include "QuantityRun/NumberText.h"

namespace {

// One part the user listed on a node's attribute item: its type and its variables by
// name (the later of two equal names wins).
struct UserItem {
    CString type;
    std::map<std::string, CString> values;

    CString Text(const char* name) const {
        const auto found = values.find(name);
        return found == values.end() ? CString() : found->second;
    }
    int Whole(const char* name, int fallback) const {
        const auto found = values.find(name);
        return found == values.end() ? fallback : std::atoi(found->second);
    }
    double Real(const char* name) const { return std::atof(Text(name)); }
    // A steel grade given as its code or, as the attribute store completes it, by its name
    // ("Q235"): the name read as a number would be code 0, another grade.
    int Grade(const char* name) const {
        const auto found = values.find(name);
        if (found == values.end()) return 1;
        const CString& text = found->second;
        const bool numeric = !text.IsEmpty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-');
        return numeric ? std::atoi(text) : SteelGradeCodeOf(text);
    }
};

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
    const std::vector<UserItem> items = UserItemsOf(m_info.m_strAttName);
    // Each kind in turn, every item of it in the order listed.
    for (const char* type :
         bolts ? std::vector<const char*>{"boltgroup", "bolt"} : std::vector<const char*>{"linkbar", "plate"}) {
        for (const UserItem& item : items) {
            if (item.type != type) continue;
            const CString name = item.Text("Name");
            if (item.type == "boltgroup") {
                m_result.AddBoltRow(name, kOtherMaterial, item.Whole("BoltType", 3), item.Whole("BoltGrade", 7),
                                    item.Real("BoltDiam"), item.Real("Len"), item.Whole("Num", 0), "");
            } else if (item.type == "bolt") {
                m_result.AddBoltRow(name, item.Grade("Material"), 5, 9, item.Real("MaoDiam"), item.Real("Len"),
                                    static_cast<int>(item.Real("Num")), "");
                AddWasherRow(item.Real("DLen"), item.Real("DWidth"), item.Real("DThick"), item.Grade("DMaterial"));
            } else if (item.type == "linkbar") {
                double length = item.Real("Len");
                FormatOneDecimal(length);
                const PvSteelSec* section = nullptr;
                const int code = item.Grade("Material");
                if (PvSteelSecMgr::GetSectionIDFromName(item.Text("SectType"), item.Text("Sect"), section))
                    AddSectionSteelRows(section, length, &code, &name);
            } else {
                AddBlockPlateRow(name, item.Real("Len"), item.Real("Width"), item.Real("Thick"), item.Grade("Material"),
                                 item.Whole("Num", 0));
            }
        }
    }
}
