// The calculation items of a component item: its weight and surface area summed from
// its own steel rows and its accessories', and its exposed area with the accessories'
// folded in, each with the formula that shows how it was summed.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "PvRuleStore/PvRuleStore.h"
#include "com_items.h"
#include "mfc/number_text.h"

namespace sheetassist {
namespace {

constexpr const char* kWeight = "重量";
constexpr const char* kSurfaceArea = "外表面积";
constexpr const char* kItemSummaryExposedArea = "外露面积";

// The name and unit of an item every component item sums, one text each for all rows.
struct SummedItem {
    CString name;
    CString unit;
};

const SummedItem& WeightItem() {
    static const SummedItem item{kWeight, "kg"};
    return item;
}

const SummedItem& SurfaceAreaItem() {
    static const SummedItem item{kSurfaceArea, "m2"};
    return item;
}

CString Term(double value, Pieces multiplier) {
    const CString text = pv::mfc::FixedText(value, 3);
    return multiplier == 1 ? text : text + "*" + pv::mfc::IntegerText(multiplier);
}

constexpr const char* kMisfiledCalcItems = "计算项目统计错误!";

// The sum of the steel rows read for a node (none without rows), each standing for
// multiplier times its pieces.
SteelSum SumSteelRows(const NodeRows* rows, Pieces multiplier) {
    SteelSum sum;
    if (!rows || rows->steel.empty()) {
        sum.weightText = Term(0, 1);
        sum.areaText = Term(0, 1);
        return sum;
    }
    const auto& steel = rows->steel;
    const Pieces firstPieces = multiplier * steel.front().pieces;
    bool onePieceCount = true;
    double weightOfOne = 0;
    double areaOfOne = 0;
    for (const auto& row : steel) {
        const Pieces pieces = multiplier * row.pieces;
        onePieceCount = onePieceCount && pieces == firstPieces;
        weightOfOne += row.values.weight;
        areaOfOne += row.values.area;
        sum.weight += row.values.weight * pieces;
        sum.area += row.values.area * pieces;
    }
    if (onePieceCount) {
        sum.weightText = Term(weightOfOne, firstPieces);
        sum.areaText = Term(areaOfOne, firstPieces);
        return sum;
    }
    for (const auto& row : steel) {
        const Pieces pieces = multiplier * row.pieces;
        const CString separator = sum.weightText.IsEmpty() ? "" : "+";
        sum.weightText += separator + Term(row.values.weight, pieces);
        sum.areaText += separator + Term(row.values.area, pieces);
    }
    return sum;
}

// The sum of the rows read for a node (none without rows) as billed with multiplier:
// equal for every instance billed from them with that multiplier.
const SteelSum& SummedRows(const NodeRows* rows, Pieces multiplier, SteelSum& scratch) {
    if (!rows) return scratch = SumSteelRows(nullptr, multiplier);
    std::optional<std::pair<Pieces, SteelSum>>& last = rows->lastSum;
    if (!last || last->first != multiplier) last.emplace(multiplier, SumSteelRows(rows, multiplier));
    return last->second;
}

// A formula standing for several pieces.
CString TimesPieces(const CString& formula, Pieces multiplier) {
    if (multiplier == 1 || formula.IsEmpty()) return formula;
    return "(" + formula + ")*" + pv::mfc::IntegerText(multiplier);
}

}  // namespace

KindRules::KindRules(const CString& kindPath) : everyItem_(kindPath.IsEmpty()) {
    if (!everyItem_) {
        CStringArray other;
        CFaceSysRule::GetCalItemsSet(kindPath, pairs_, other);
    }
    weight_ = Calculates(kWeight);
    surfaceArea_ = Calculates(kSurfaceArea);
    exposedArea_ = Calculates(kItemSummaryExposedArea);
}

bool KindRules::Calculates(const CString& itemName) const {
    if (everyItem_) return true;
    for (INT_PTR i = 0; i + 1 < pairs_.GetSize(); i += 2) {
        if (pairs_[i] == itemName) return std::atoi(pairs_[i + 1]) > 0;
    }
    return false;
}

const KindRules& KindRulesBook::Of(std::string_view kindPath) {
    const auto found = rules_.find(kindPath);
    return found != rules_.end() ? found->second
                                 : rules_.try_emplace(std::string(kindPath), CString(kindPath)).first->second;
}

bool ItemSummary::Basis::Matches(Pieces otherMultiplier, bool otherKeepsCalcRow,
                                 std::span<const AccessoryBill> others) const {
    if (multiplier != otherMultiplier || keepsCalcRow != otherKeepsCalcRow || accessories.size() != others.size())
        return false;
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (accessories[i].first != others[i].source || accessories[i].second != others[i].multiplier) return false;
    }
    return true;
}

ItemSummary ComponentItems::Summed(const Instance& instance, bool keepsCalcRow) const {
    ItemSummary summary;
    SteelSum scratch;
    const SteelSum& own = SummedRows(&rows_, instance.multiplier, scratch);
    summary.weight = own.weight;
    summary.area = own.area;
    summary.weightFormula = own.weightText;
    summary.areaFormula = own.areaText;
    double exposed = 0;
    CString exposedFormula;
    const std::span<const AccessoryBill> accessories = AccessoriesOf(instance);
    summary.basis = {instance.multiplier, keepsCalcRow, {}};
    summary.basis.accessories.reserve(accessories.size());
    for (const AccessoryBill& accessory : accessories) {
        summary.basis.accessories.emplace_back(accessory.source, accessory.multiplier);
        const SteelSum& part = SummedRows(accessory.source, accessory.multiplier, scratch);
        summary.weight += part.weight;
        summary.area += part.area;
        (summary.weightFormula += '+') += part.weightText;
        (summary.areaFormula += '+') += part.areaText;
        if (!accessory.source) continue;
        for (const auto& row : accessory.source->calc) {
            if (row.itemName != kItemSummaryExposedArea) continue;
            const Pieces pieces = accessory.multiplier * row.pieces;
            exposed += row.quantity * pieces;
            if (!row.formula.IsEmpty()) exposedFormula += " + " + TimesPieces(row.formula, pieces);
        }
    }
    if (keepsCalcRow) {
        const NodeRows::CalcRow& row = rows_.calc.front();
        const Pieces pieces = instance.multiplier * row.pieces;
        summary.calcFormula = TimesPieces(row.formula, pieces) + exposedFormula;
        summary.calcQuantity = row.quantity * pieces + exposed;
    }
    return summary;
}

const ItemSummary& ComponentItems::SummaryOf(const Instance& instance, bool keepsCalcRow) {
    // The instances of a component billed alike sum to the same figures and formulas:
    // the summary made for the one before serves when it was made on the same basis.
    if (!lastSummary_ || !lastSummary_->basis.Matches(instance.multiplier, keepsCalcRow, AccessoriesOf(instance)))
        lastSummary_ = &summaries_.emplace_back(Summed(instance, keepsCalcRow));
    return *lastSummary_;
}

void ComponentItems::SummariseInstance(const Instance& instance, const KindRules& rules) {
    const InstanceTexts& texts = instance.texts;
    // The own exposed-area rows are billed only where the kind calculates them.
    const std::size_t ownCalcRows = rules.CalculatesExposedArea() ? rows_.calc.size() : 0;
    if (ownCalcRows > 1) {
        ReportTreeProblem(kMisfiledCalcItems);
        ++misfiled_;
        for (const NodeRows::CalcRow& row : rows_.calc)
            calc_.emplace_back(texts, *texts.handle, row.itemName, row.formula, row.unit, row.quantity,
                               instance.multiplier * row.pieces);
        return;
    }
    const ItemSummary& summary = SummaryOf(instance, ownCalcRows == 1);
    // The sums go before the exposed area.
    if (rules.CalculatesWeight()) {
        const SummedItem& item = WeightItem();
        calc_.emplace_back(texts, *texts.handle, item.name, summary.weightFormula, item.unit, summary.weight, 1);
    }
    if (rules.CalculatesSurfaceArea()) {
        const SummedItem& item = SurfaceAreaItem();
        calc_.emplace_back(texts, *texts.handle, item.name, summary.areaFormula, item.unit, summary.area, 1);
    }
    if (ownCalcRows == 1) {
        const NodeRows::CalcRow& row = rows_.calc.front();
        calc_.emplace_back(texts, *texts.handle, row.itemName, summary.calcFormula, row.unit, summary.calcQuantity, 1);
    }
}

void ComponentItems::SummariseOnce() {
    if (summarised_) {
        for (int k = 0; k < misfiled_; ++k) ReportTreeProblem(kMisfiledCalcItems);
        return;
    }
    summarised_ = true;
    calc_.reserve(instances_.size() * std::max<std::size_t>(rows_.calc.size(), 3));
    // The rules of an instance's kind, looked up again only for another name: the
    // instances of a component mostly share one.
    const CString* lastName = nullptr;
    std::optional<KindRules> ownRules;
    const KindRules* rules = nullptr;
    for (const Instance& instance : instances_) {
        if (instance.texts.attName != lastName) {
            lastName = instance.texts.attName;
            // The kind path: the attribute name up to its last backslash.
            const std::string_view attName = lastName->view();
            const std::size_t lastBackslash = attName.rfind('\\');
            const std::string_view kindPath =
                lastBackslash == std::string_view::npos ? std::string_view() : attName.substr(0, lastBackslash);
            rules = kindRules_ ? &kindRules_->Of(kindPath) : &ownRules.emplace(CString(kindPath));
        }
        SummariseInstance(instance, *rules);
    }
}

}  // namespace sheetassist
