// The calculation items of a component item: its weight and surface area summed from
// its own steel rows and its accessories', and its exposed area with the accessories'
// folded in, each with the formula that shows how it was summed.

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "PvRuleStore/PvRuleStore.h"
#include "com_items.h"
#include "mfc/number_text.h"

namespace sheetassist {
namespace {

constexpr const char* kWeight = "重量";
constexpr const char* kSurfaceArea = "外表面积";
constexpr const char* kExposedArea = "外露面积";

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

CString Term(double value, int multiplier) {
    const CString text = pv::mfc::FixedText(value, 3);
    return multiplier == 1 ? text : text + "*" + pv::mfc::IntegerText(multiplier);
}

SteelSum SumSteelRows(const std::pmr::vector<CSteelItem>& rows) {
    SteelSum sum;
    bool onePieceCount = true;
    double weightOfOne = 0;
    double areaOfOne = 0;
    for (const auto& row : rows) {
        onePieceCount = onePieceCount && row.Multiplier() == rows.front().Multiplier();
        weightOfOne += row.Weight();
        areaOfOne += row.Area();
        sum.weight += row.Weight() * row.Multiplier();
        sum.area += row.Area() * row.Multiplier();
    }
    if (onePieceCount) {
        const int multiplier = rows.empty() ? 1 : rows.front().Multiplier();
        sum.weightText = Term(weightOfOne, multiplier);
        sum.areaText = Term(areaOfOne, multiplier);
        return sum;
    }
    for (const auto& row : rows) {
        const CString separator = sum.weightText.IsEmpty() ? "" : "+";
        sum.weightText += separator + Term(row.Weight(), row.Multiplier());
        sum.areaText += separator + Term(row.Area(), row.Multiplier());
    }
    return sum;
}

// The sum of rows billed from source with multiplier (rows of their own when there is
// no source): equal for every instance billed from source with that multiplier.
const SteelSum& SummedRows(const NodeRows* source, int multiplier, const std::pmr::vector<CSteelItem>& rows,
                           SteelSum& scratch) {
    if (!source) return scratch = SumSteelRows(rows);
    std::optional<std::pair<int, SteelSum>>& last = source->lastSum;
    if (!last || last->first != multiplier) last.emplace(multiplier, SumSteelRows(rows));
    return last->second;
}

// A formula standing for several pieces.
CString TimesPieces(const CString& formula, int multiplier) {
    if (multiplier == 1 || formula.IsEmpty()) return formula;
    CString text;
    text.Format("(%s)*%d", formula.GetString(), multiplier);
    return text;
}

}  // namespace

const SteelSum& CAccCom::SteelRowsSum(SteelSum& scratch) const {
    return SummedRows(source_, multiplier_, rows_.steel, scratch);
}

KindRules::KindRules(const CString& kindPath) : everyItem_(kindPath.IsEmpty()) {
    if (!everyItem_) {
        CStringArray other;
        CFaceSysRule::GetCalItemsSet(kindPath, pairs_, other);
    }
    weight_ = Calculates(kWeight);
    surfaceArea_ = Calculates(kSurfaceArea);
    exposedArea_ = Calculates(kExposedArea);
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

ItemSummary::Basis CComItem::SummaryBasis() const {
    ItemSummary::Basis basis{multiplier_, rows_.calc.size() == 1, {}};
    basis.accessories.reserve(accessories_.size());
    for (const CAccCom& accessory : accessories_) basis.accessories.emplace_back(accessory.Source(), accessory.Multiplier());
    return basis;
}

std::shared_ptr<const ItemSummary> CComItem::Summed(ItemSummary::Basis basis) const {
    auto summary = std::make_shared<ItemSummary>();
    SteelSum scratch;
    const SteelSum& own = SummedRows(source_.get(), multiplier_, rows_.steel, scratch);
    summary->weight = own.weight;
    summary->area = own.area;
    summary->weightFormula = own.weightText;
    summary->areaFormula = own.areaText;
    double exposed = 0;
    CString exposedFormula;
    for (const CAccCom& accessory : accessories_) {
        const SteelSum& part = accessory.SteelRowsSum(scratch);
        summary->weight += part.weight;
        summary->area += part.area;
        (summary->weightFormula += '+') += part.weightText;
        (summary->areaFormula += '+') += part.areaText;
        for (const auto& row : accessory.Rows().calc) {
            if (row.ItemName() != kExposedArea) continue;
            exposed += row.Quantity() * row.Multiplier();
            if (!row.Formula().IsEmpty()) exposedFormula += " + " + TimesPieces(row.Formula(), row.Multiplier());
        }
    }
    if (basis.keepsCalcRow) {
        const CCalItem& row = rows_.calc.front();
        summary->calcFormula = TimesPieces(row.Formula(), row.Multiplier()) + exposedFormula;
        summary->calcQuantity = row.Quantity() * row.Multiplier() + exposed;
    }
    summary->basis = std::move(basis);
    return summary;
}

void CComItem::Summarise() {
    // The kind path: the attribute name up to its last backslash.
    const std::string_view attName = texts_.attName->view();
    const std::size_t lastBackslash = attName.rfind('\\');
    const std::string_view kindPath = lastBackslash == std::string_view::npos ? std::string_view() : attName.substr(0, lastBackslash);
    std::optional<KindRules> ownRules;
    const KindRules& rules = kindRules_ ? kindRules_->Of(kindPath) : ownRules.emplace(CString(kindPath));
    if (!rules.CalculatesExposedArea()) rows_.calc.clear();
    if (rows_.calc.size() > 1) {
        ReportTreeProblem("计算项目统计错误!");
        return;
    }

    // The instances of a component billed alike sum to the same figures and formulas:
    // the summary made for the one before serves when it was made on the same basis.
    ItemSummary::Basis basis = SummaryBasis();
    if (source_ && source_->lastSummary && source_->lastSummary->basis == basis) {
        summary_ = source_->lastSummary;
    } else {
        summary_ = Summed(std::move(basis));
        if (source_) source_->lastSummary = summary_;
    }
    const ItemSummary& summary = *summary_;
    if (rows_.calc.size() == 1) {
        CCalItem& row = rows_.calc.front();
        row.SetFormula(summary.calcFormula);
        row.SetQuantity(summary.calcQuantity);
        row.SetMultiplier(1);
    }
    // The sums go before the exposed area: the list is made anew at its final size, as
    // a building has tens of thousands of items.
    const bool sumsArea = rules.CalculatesSurfaceArea();
    const bool sumsWeight = rules.CalculatesWeight();
    if (sumsArea || sumsWeight) {
        std::pmr::vector<CCalItem> calc(rows_.calc.get_allocator());
        calc.reserve(rows_.calc.size() + (sumsArea ? 1 : 0) + (sumsWeight ? 1 : 0));
        const SummedItem& weightItem = WeightItem();
        const SummedItem& areaItem = SurfaceAreaItem();
        if (sumsWeight)
            calc.emplace_back(texts_, *texts_.handle, weightItem.name, summary.weightFormula, weightItem.unit,
                              summary.weight, 1);
        if (sumsArea)
            calc.emplace_back(texts_, *texts_.handle, areaItem.name, summary.areaFormula, areaItem.unit, summary.area, 1);
        for (CCalItem& row : rows_.calc) calc.push_back(std::move(row));
        rows_.calc = std::move(calc);
    }
    summarised_ = true;
}

}  // namespace sheetassist
