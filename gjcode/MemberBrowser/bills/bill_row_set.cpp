#include "bill_row_set.h"

#include <algorithm>
#include <array>
#include <deque>
#include <cstdlib>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "MemberModel/IdLookupScope.h"
#include "MemberModel/PieceCount.h"
#include "PvProfiles/ShownSizeName.h"
#include "SheetFacts/BillOrder.h"
#include "SheetFacts/SteelSummary.h"
#include "bill_kinds.h"
#include "mfc/app.h"
#include "mfc/number_text.h"
#include "section_helpers.h"

namespace memberbrowser::bills {

struct CBillRowSet::Component {
    CString floor;  // with "层"
    CString largeKind;
    CString smallKind;
    CString name;
    CString idText;
    long id = 0;
    CString multiplierText;
    MEMBERMODEL::Pieces multiplier = 1;
    // Asked of the source once for the whole selection.
    bool graphic = false;
    bool hasAccessories = false;
};

namespace {

constexpr int kGraphicSteelTexts = 15;
constexpr int kGridSteelTexts = 13;
constexpr int kGraphicBoltTexts = 11;
constexpr int kGridBoltTexts = 9;
constexpr int kTextsPerGroupRow = 13;

double BillRowSetNumber(const CString& text) { return std::atof(text.GetString()); }

template <class Record>
void DeleteAll(std::vector<Record*>& rows) {
    for (Record* row : rows) delete row;
    rows.clear();
}

template <class Record>
void ShareInto(const std::vector<Record*>& rows, CTypedPtrArray<CObArray, Record*>& out) {
    out.RemoveAll();
    for (Record* row : rows) out.Add(row);
}

// The component kind an attribute path files its rows under: the text between its
// last two backslashes, or before its only one; empty without a backslash.
CString KindOfPath(const CString& path) {
    const int last = path.ReverseFind('\\');
    if (last < 0) return CString();
    const CString head = path.Left(last);
    return head.Mid(head.ReverseFind('\\') + 1);
}

// The attribute group a graphic component's steel row r belongs to: the first pair
// whose count of texts covers the row; -1 when none does.
int GroupOfRow(const CStringArray& groups, int row) {
    for (INT_PTR pair = 0; pair + 1 < groups.GetSize(); pair += 2)
        if (std::atoi(groups[pair].GetString()) / kTextsPerGroupRow > row) return static_cast<int>(pair / 2);
    return -1;
}

CString ElementOr(const CStringArray& texts, INT_PTR at) { return at < texts.GetSize() ? texts[at] : CString(); }

// A steel row of a component as each of its instances bills it: its row and the weight
// it adds to the steel summary under its section kind name, worked out once per row.
struct BilledSteel {
    CRecord_GJCL billed;
    CString sectionName;
    double weight = 0;
    int group = -1;  // a graphic row's attribute group
    bool accessory = false;  // a graphic row of an accessory's part
};

// The texts of a row that its component's instances share (the rest are its place's),
// with the fields a row copies as they are.
constexpr std::array kQuantityShared{&CRecord_SWL::m_strUnit, &CRecord_SWL::m_strQuantity, &CRecord_SWL::m_strFormula,
                                     &CRecord_SWL::m_strItemName};
constexpr std::array kMaterialShared{
    &CRecord_GJCL::m_strPartName, &CRecord_GJCL::m_strMaterial, &CRecord_GJCL::m_strSize, &CRecord_GJCL::m_strComSize,
    &CRecord_GJCL::m_strLength,   &CRecord_GJCL::m_strWeight,   &CRecord_GJCL::m_strArea};
constexpr std::array kBoltShared{&CRecord_LSLM::m_strDiameter, &CRecord_LSLM::m_strLength,
                                 &CRecord_LSLM::m_strBoltKind, &CRecord_LSLM::m_strBoltGrade,
                                 &CRecord_LSLM::m_strMaterial, &CRecord_LSLM::m_strUnit};

const auto& SharedTexts(const CRecord_SWL&) { return kQuantityShared; }
const auto& SharedTexts(const CRecord_GJCL&) { return kMaterialShared; }
const auto& SharedTexts(const CRecord_LSLM&) { return kBoltShared; }

void CopyOwnFields(CRecord_SWL& row, const CRecord_SWL& billed) {
    row.m_strHandles = billed.m_strHandles;
    row.m_nCount = billed.m_nCount;
}
void CopyOwnFields(CRecord_GJCL& row, const CRecord_GJCL& billed) {
    row.m_strHandles = billed.m_strHandles;
    row.m_nCount = billed.m_nCount;
    row.m_bSinglePiece = billed.m_bSinglePiece;
    row.m_strRemark = billed.m_strRemark;
}
void CopyOwnFields(CRecord_LSLM& row, const CRecord_LSLM& billed) { row.m_strQuantity = billed.m_strQuantity; }

// Moves the shared texts of a record that stands for every instance's row into the row
// set's kept texts, which the rows then read: a row of its own copy of a dozen texts
// took a heap block for each.
template <class Record>
void KeepShared(std::deque<CString>& kept, Record& billed) {
    for (const auto field : SharedTexts(billed)) {
        CBillText& text = billed.*field;
        if (text.IsEmpty()) continue;
        kept.push_back(text.Text());
        text.Read(kept.back());
    }
}

// The place texts of a component's rows, kept once for each position.
class KeptPlace {
public:
    KeptPlace(std::deque<CString>& kept, const CBillRowSet::Component& c)
        : kept_(kept),
          floor_(Keep(c.floor)),
          largeKind_(Keep(c.largeKind)),
          smallKind_(Keep(c.smallKind)),
          name_(Keep(c.name)) {}

    void At(const CString& position) { position_ = &Keep(position); }

    template <class Record>
    void Put(Record& row) const {
        row.m_strFloor.Read(floor_);
        row.m_strLargeClass.Read(largeKind_);
        row.m_strSmallClass.Read(smallKind_);
        row.m_strAttName.Read(name_);
        row.m_strPosition.Read(*position_);
    }

private:
    const CString& Keep(const CString& text) { return kept_.emplace_back(text); }

    std::deque<CString>& kept_;
    const CString& floor_;
    const CString& largeKind_;
    const CString& smallKind_;
    const CString& name_;
    const CString* position_ = nullptr;
};

// Every row names its component's floor, kinds, name and the position it stands for;
// the rest it reads or copies from billed (see KeepShared).
template <class Record>
Record* NewRow(RowBlocks<Record>& blocks, const KeptPlace& place, const Record& billed) {
    Record* row = blocks.Add();
    for (const auto field : SharedTexts(billed)) (row->*field).ReadAs(billed.*field);
    CopyOwnFields(*row, billed);
    place.Put(*row);
    return row;
}

}  // namespace

CBillRowSet::CBillRowSet(const IBillSource& source) : source_(source) {}

CBillRowSet::~CBillRowSet() { RemoveAllRows(); }

void CBillRowSet::SetSelection(const CStringArray& selection) { selection_.Copy(selection); }

void CBillRowSet::RemoveAllRows() {
    DeleteAll(steelSummaryRows_);
    quantityRows_.clear();
    materialRows_.clear();
    boltRows_.clear();
    quantityBlocks_.Clear();
    materialBlocks_.Clear();
    boltBlocks_.Clear();
    kept_.clear();
}

void CBillRowSet::CopySWL(CTypedPtrArray<CObArray, CRecord_SWL*>& out) const { ShareInto(quantityRows_, out); }
void CBillRowSet::CopyGCHZ(CTypedPtrArray<CObArray, CRecord_GCHZ*>& out) const { ShareInto(steelSummaryRows_, out); }
void CBillRowSet::CopyGJCL(CTypedPtrArray<CObArray, CRecord_GJCL*>& out) const { ShareInto(materialRows_, out); }
void CBillRowSet::CopyLSLM(CTypedPtrArray<CObArray, CRecord_LSLM*>& out) const { ShareInto(boltRows_, out); }

std::vector<CBillRowSet::Component> CBillRowSet::Components() const {
    std::vector<Component> components;
    for (INT_PTR at = 0; at + kSelectionTextsPerComponent <= selection_.GetSize(); at += kSelectionTextsPerComponent) {
        Component c;
        c.floor = selection_[at] + "层";
        c.largeKind = selection_[at + 1];
        c.smallKind = selection_[at + 2];
        c.name = selection_[at + 3];
        c.idText = selection_[at + 4];
        c.id = std::atol(c.idText.GetString());
        c.multiplierText = selection_[at + 5];
        c.multiplier = std::atoll(c.multiplierText.GetString());
        components.push_back(std::move(c));
    }
    std::vector<long> ids;
    for (const Component& c : components) ids.push_back(c.id);
    const std::vector<IBillSource::Kind> kinds = source_.KindsOf(ids);
    for (std::size_t k = 0; k < components.size(); ++k) {
        components[k].graphic = kinds[k].graphic;
        components[k].hasAccessories = kinds[k].hasAccessories;
    }
    return components;
}

void CBillRowSet::Gather() {
    RemoveAllRows();
    // Gathering only reads the tree, and asks for every component by id many times.
    const CIdLookupScope lookup;
    // One pass over the components gathers the rows of every bill, each bill's rows in
    // the components' order, and asks once for the positions of a component's instances.
    sheetfacts::SteelSummary summary(steelSummaryRows_);
    CStringArray positions;
    CStringArray bolts;
    for (const Component& component : Components()) {
        ReadBoltRows(component, bolts);
        // The folders' pieces are counted when the bill is asked for; a bolt row's
        // count multiplies them once more.
        if (!BoltsCounted(component, bolts)) {
            AfxMessageBox(MEMBERMODEL::TooManyPiecesText(component.name));
            continue;
        }
        positions.RemoveAll();
        source_.InstancePositions(component.id, positions);
        GatherQuantityRows(component, positions);
        GatherMaterialRows(component, positions, summary);
        GatherBoltRows(component, positions, bolts);
    }
    // Each bill is sorted once gathered: sorting a whole bill ranks its texts a single time.
    sheetfacts::SortBill(quantityRows_);
    sheetfacts::MergeGathered(quantityRows_, sheetfacts::MergedHandles::Keep);
    sheetfacts::SortBill(materialRows_);
    sheetfacts::MergeGathered(materialRows_, sheetfacts::MergedHandles::Keep);
    sheetfacts::SortBill(boltRows_);
}

void CBillRowSet::GatherQuantityRows(const Component& c, const CStringArray& positions) {
    if (positions.IsEmpty()) return;
    // Every instance bills the component's one piece: its figures and texts are made once.
    // Sheets are billed by their area only.
    const CString suffix = c.multiplier != 1 ? "*" + c.multiplierText : CString();
    const auto itemOf = [&](const char* name, const char* unit, const CString& formula, double single) {
        CRecord_SWL item;
        item.m_strItemName = name;
        item.m_strUnit = unit;
        item.m_strFormula = formula + suffix;
        item.m_strQuantity = pv::mfc::FixedText(single * c.multiplier, 3);
        return item;
    };
    std::vector<CRecord_SWL> items;
    if (!IsSheetKind(c.largeKind))
        items.push_back(itemOf("重量", "kg", source_.WeightFormula(c.id, c.graphic), source_.SingleWeight(c.id)));
    items.push_back(itemOf("外表面积", "m2", source_.AreaFormula(c.id, c.graphic), source_.SingleArea(c.id)));
    for (CRecord_SWL& item : items) KeepShared(kept_, item);
    KeptPlace place(kept_, c);
    for (const CString& position : positions) {
        place.At(position);
        for (const CRecord_SWL& item : items) quantityRows_.push_back(NewRow(quantityBlocks_, place, item));
    }
}

void CBillRowSet::GatherMaterialRows(const Component& c, const CStringArray& positions,
                                     sheetfacts::SteelSummary& summary) {
    if (c.graphic)
        GatherGraphicMaterialRows(c, positions, summary);
    else
        GatherGridMaterialRows(c, summary);
}

void CBillRowSet::GatherGraphicMaterialRows(const Component& c, const CStringArray& positions,
                                            sheetfacts::SteelSummary& summary) {
    CStringArray handles;
    CStringArray ownerHandles;
    CStringArray groups;
    CStringArray steel;
    source_.InstanceHandles(c.id, handles);
    if (c.hasAccessories) {
        // The accessories' handles: every handle of the component but its own ones.
        CStringArray all;
        source_.AllHandles(c.id, all);
        std::unordered_set<std::string_view> own;
        for (const CString& mine : handles) own.insert(mine.view());
        for (const CString& handle : all)
            if (!own.contains(handle.view())) ownerHandles.Add(handle);
    } else {
        ownerHandles.Copy(handles);
    }
    source_.AttributeGroups(c.id, groups);
    source_.GraphicSteelRows(c.id, steel);
    const INT_PTR rowCount = steel.GetSize() / kGraphicSteelTexts;

    std::vector<BilledSteel> rows(static_cast<std::size_t>(rowCount));
    for (INT_PTR r = 0; r < rowCount; ++r) {
        const CString* e = &steel[r * kGraphicSteelTexts];
        BilledSteel& steelRow = rows[static_cast<std::size_t>(r)];
        steelRow.group = groups.GetSize() > 2 ? GroupOfRow(groups, static_cast<int>(r)) : -1;
        const CString kindName = groups.GetSize() > 2
                                     ? (steelRow.group >= 0 ? KindOfPath(groups[steelRow.group * 2 + 1]) : CString())
                                     : c.smallKind;
        steelRow.accessory = kindName != c.smallKind;
        steelRow.sectionName = SectionKindNameOfText(e[0]);
        steelRow.weight = BillRowSetNumber(e[8]);
        CRecord_GJCL& billed = steelRow.billed;
        billed.m_strMaterial = SteelGradeNameOfText(e[2]);
        if (billed.m_strMaterial == "OtherMat") billed.m_strMaterial = source_.ProjectMaterial(kindName);
        billed.m_strPartName = e[12].IsEmpty() ? steelRow.sectionName : e[12];
        billed.m_bSinglePiece = e[14] == "0";
        billed.m_strSize = pv::profiles::ShownSizeName(e[1]);
        billed.m_strLength = e[4];
        billed.m_strWeight = e[8];
        billed.m_strArea = e[9];
    }

    for (BilledSteel& steelRow : rows) KeepShared(kept_, steelRow.billed);
    KeptPlace place(kept_, c);
    for (INT_PTR k = 0; k < positions.GetSize(); ++k) {
        place.At(positions[k]);
        for (const BilledSteel& steelRow : rows) {
            summary.Add(steelRow.sectionName, steelRow.billed.m_strSize, steelRow.billed.m_strMaterial,
                        steelRow.weight);
            auto* row = NewRow(materialBlocks_, place, steelRow.billed);
            row->m_strHandles = ElementOr(handles, k);
            // An accessory's rows carry their owner's handle, so that a component's own
            // parts come first; every row of one instance and group carries the same one.
            if (steelRow.accessory) row->m_strRemark = ElementOr(ownerHandles, std::max(steelRow.group, 0) * k);
            materialRows_.push_back(row);
        }
    }
}

void CBillRowSet::GatherGridMaterialRows(const Component& c, sheetfacts::SteelSummary& summary) {
    CStringArray positions;
    CStringArray steel;
    source_.OwnPositions(c.id, positions);
    source_.GridRows(c.id, PV_STEEL, steel);
    const INT_PTR rowCount = steel.GetSize() / kGridSteelTexts;
    std::vector<BilledSteel> rows(static_cast<std::size_t>(rowCount));
    for (INT_PTR r = 0; r < rowCount; ++r) {
        const CString* e = &steel[r * kGridSteelTexts];
        BilledSteel& steelRow = rows[static_cast<std::size_t>(r)];
        steelRow.sectionName = SectionKindNameOfText(e[1]);
        steelRow.weight = BillRowSetNumber(e[8]) * c.multiplier;
        CRecord_GJCL& billed = steelRow.billed;
        billed.m_strHandles = c.idText;
        billed.m_strPartName = steelRow.sectionName;
        billed.m_bSinglePiece = true;
        billed.m_strMaterial = SteelGradeNameOfText(e[3]);
        if (billed.m_strMaterial == "OtherMat") billed.m_strMaterial = source_.ProjectMaterial(c.smallKind);
        billed.m_strSize = pv::profiles::ShownSizeName(e[2]);
        billed.m_strLength = e[5];
        billed.m_strWeight = pv::mfc::FixedText(steelRow.weight, 3);
        billed.m_strArea = pv::mfc::FixedText(BillRowSetNumber(e[10]) * c.multiplier, 3);
    }
    for (BilledSteel& steelRow : rows) KeepShared(kept_, steelRow.billed);
    KeptPlace place(kept_, c);
    for (const CString& position : positions) {
        place.At(position);
        for (const BilledSteel& steelRow : rows) {
            summary.Add(steelRow.sectionName, steelRow.billed.m_strSize, steelRow.billed.m_strMaterial,
                        steelRow.weight);
            materialRows_.push_back(NewRow(materialBlocks_, place, steelRow.billed));
        }
    }
}

void CBillRowSet::ReadBoltRows(const Component& c, CStringArray& bolts) const {
    // A graphic component's bolts with its nodes', whatever the grids show.
    bolts.RemoveAll();
    if (c.graphic)
        source_.GraphicBoltRows(c.id, bolts);
    else
        source_.GridRows(c.id, PV_BOLT, bolts);
}

namespace {

// Where a bolt row of either list reads its texts from its material code on: material,
// kind, grade, diameter, length, count.
struct BoltLayout {
    explicit BoltLayout(bool graphic)
        : textsPerRow(graphic ? kGraphicBoltTexts : kGridBoltTexts), firstText(graphic ? 0 : 1) {}
    INT_PTR Rows(const CStringArray& bolts) const { return bolts.GetSize() / textsPerRow; }
    const CString* Row(const CStringArray& bolts, INT_PTR r) const { return &bolts[r * textsPerRow + firstText]; }

    INT_PTR textsPerRow;
    INT_PTR firstText;
};

MEMBERMODEL::Pieces BoltCount(const CString* row) { return std::atoi(row[5].GetString()); }

}  // namespace

bool CBillRowSet::BoltsCounted(const Component& c, const CStringArray& bolts) {
    const BoltLayout layout(c.graphic);
    MEMBERMODEL::Pieces pieces = 0;
    for (INT_PTR r = 0; r < layout.Rows(bolts); ++r)
        if (!MEMBERMODEL::MultiplyPieces(BoltCount(layout.Row(bolts, r)), c.multiplier, pieces)) return false;
    return true;
}

void CBillRowSet::GatherBoltRows(const Component& c, const CStringArray& positions, const CStringArray& bolts) {
    const BoltLayout layout(c.graphic);
    const INT_PTR rowCount = layout.Rows(bolts);
    if (rowCount == 0) return;
    CString projectKind;
    CString projectGrade;
    source_.ProjectBoltDefaults(projectKind, projectGrade);
    // A bolt row bills the same for every instance: its texts are made once.
    std::vector<CRecord_LSLM> billed(static_cast<std::size_t>(rowCount));
    for (INT_PTR r = 0; r < rowCount; ++r) {
        const CString* e = layout.Row(bolts, r);
        CRecord_LSLM& bolt = billed[static_cast<std::size_t>(r)];
        bolt.m_strDiameter = "M" + pv::mfc::FixedText(BillRowSetNumber(e[3]), 0);
        bolt.m_strLength = pv::mfc::FixedText(BillRowSetNumber(e[4]), 0);
        CString material = SteelGradeNameOfText(e[0]);
        CString kind = BoltKindNameOfText(e[1]);
        CString grade = BoltGradeNameOfText(e[2]);
        // Anchor bolts are billed by their steel, other bolts by their grade.
        if (IsAnchorKind(kind))
            grade.Empty();
        else
            material.Empty();
        if (material == "OtherMat") material = source_.ProjectMaterial("锚栓");
        if (kind == "其它类型") kind = projectKind;
        if (grade == "其它等级") grade = projectGrade;
        bolt.m_strMaterial = material;
        bolt.m_strBoltKind = kind;
        bolt.m_strBoltGrade = grade;
        bolt.m_strUnit = "套";
        // Counted within what a bill counts (BoltsCounted).
        bolt.m_strQuantity = pv::mfc::IntegerText(BoltCount(e) * c.multiplier);
    }
    for (CRecord_LSLM& bolt : billed) KeepShared(kept_, bolt);
    KeptPlace place(kept_, c);
    for (const CString& position : positions) {
        place.At(position);
        for (const CRecord_LSLM& bolt : billed) boltRows_.push_back(NewRow(boltBlocks_, place, bolt));
    }
}

}  // namespace memberbrowser::bills
