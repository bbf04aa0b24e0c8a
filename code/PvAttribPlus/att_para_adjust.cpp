// Drop-down values of dependent attribute parameters and the refresh of the
// parameter list when a value they depend on changes.
#include <algorithm>
#include <array>
#include <span>

#include "PvAttribPlus/AttParaAdjust.h"
#include "PvAttribStore/InterItem.h"

namespace {

constexpr char kDropSeparator = '$';
constexpr std::size_t kGroupSize = 4;

// A parameter whose choices depend on the values of other parameters of the item.
struct DependencyRule {
    const char* key;
    std::array<const char*, 2> conditionSlots;  // in the order the choice source takes them; unused ones null

    std::span<const char* const> conditionKeys() const {
        const auto used = std::find(conditionSlots.begin(), conditionSlots.end(), nullptr);
        return {conditionSlots.begin(), used};
    }
};

constexpr DependencyRule kDependencyRules[] = {
    {"AM_PipelineMaterial", {}},
    {"AM_NominalDiameter", {"AM_PipelineMaterial"}},
    {"AM_PipelineThickness", {"AM_PipelineMaterial", "AM_NominalDiameter"}},
    {"AM_TroughMaterial", {}},
    {"AM_TroughWidth", {"AM_TroughMaterial"}},
    {"AM_TroughHeight", {"AM_TroughMaterial", "AM_TroughWidth"}},
    {"AM_DxLeadType", {}},
    {"AM_DxLeadSpec", {"AM_DxLeadType"}},
    {"AM_CanalMaterial", {}},
    {"AM_CanalSpec", {"AM_CanalMaterial"}},
    {"HVAC_DuctMaterial", {}},
    {"HVAC_DuctThickness", {"HVAC_DuctMaterial"}},
};

const DependencyRule* FindRule(const CString& key) {
    for (const DependencyRule& rule : kDependencyRules)
        if (key == rule.key) return &rule;
    return nullptr;
}

// The rules that take the key as a condition, in table order: the parameters
// to reset when its value changes.
std::vector<const DependencyRule*> DependentsOf(const CString& key) {
    std::vector<const DependencyRule*> dependents;
    for (const DependencyRule& rule : kDependencyRules) {
        const auto conditions = rule.conditionKeys();
        if (std::any_of(conditions.begin(), conditions.end(), [&key](const char* c) { return key == c; }))
            dependents.push_back(&rule);
    }
    return dependents;
}

}  // namespace

void CIAttParaAdjust::AdjustAttVec(const CString& path, std::vector<std::string>& entries) {
    for (std::size_t first = 0; first + kGroupSize <= entries.size(); first += kGroupSize) {
        std::string& value = entries[first + 2];
        AdjustVarKey(path, entries[first + 3], value);
    }
}

bool CIAttParaAdjust::AdjustVarKey(const CString& path, const CString& key, std::string& value) {
    std::string dropText;
    if (!GetDropList(path, key, value, dropText)) return false;
    value = std::move(dropText);
    return true;
}

bool CIAttParaAdjust::GetDropList(const CString& path, const CString& key, const CString& value,
                                  std::string& dropText) {
    const DependencyRule* rule = FindRule(key);
    if (!rule) return false;
    CStringArray conditions;
    for (const char* conditionKey : rule->conditionKeys()) {
        CString condition;
        if (!CInterItem::GetAttVal(path, conditionKey, condition)) condition.Empty();
        conditions.Add(condition);
    }
    CStringArray choices;
    GetDropList(key, conditions, choices);
    dropText = DropAryToVec(choices, value, kDropSeparator);
    return true;
}

bool CIAttParaAdjust::GetDropList(const CString& key, const CStringArray& conditions, CStringArray& choices) {
    // No catalogue of pipe, trough, lead, canal or duct sizes is installed.
    (void)key;
    (void)conditions;
    (void)choices;
    return true;
}

bool CIAttParaAdjust::DropSelChg(const CString& changedKey, PvParaList* list) {
    if (!list) return false;
    const std::vector<const DependencyRule*> dependents = DependentsOf(changedKey);
    if (dependents.empty()) return true;

    for (const DependencyRule* rule : dependents) {
        PvParaList::Cell* cell = FindCell(rule->key, list);
        if (!cell) continue;
        CStringArray conditions;
        for (const char* conditionKey : rule->conditionKeys()) {
            const PvParaList::Cell* conditionCell = FindCell(conditionKey, list);
            conditions.Add(conditionCell ? conditionCell->GetText() : CString());
        }
        CStringArray choices;
        GetDropList(rule->key, conditions, choices);
        // A value chosen under the old conditions may not exist under the new ones.
        const CString value = choices.IsEmpty() ? CString(" ") : choices[0];
        cell->SetDropText(DropAryToVec(choices, value, kDropSeparator));
    }
    list->Invalidate(TRUE);
    return true;
}

PvParaList::Cell* CIAttParaAdjust::FindCell(const CString& key, PvParaList* list) {
    if (!list) return nullptr;
    for (int i = 0; i < list->GetCellCount(); ++i) {
        PvParaList::Cell* cell = list->GetCell(i);
        if (cell->GetVarKey() == key) return cell;
    }
    return nullptr;
}

std::string CIAttParaAdjust::DropAryToVec(const CStringArray& choices, const CString& value, char separator) {
    std::string text(1, separator);
    text += value.str();
    text += separator;
    for (INT_PTR i = 0; i < choices.GetSize(); ++i) {
        if (i > 0) text += separator;
        text += choices[i].str();
    }
    text += separator;
    return text;
}
