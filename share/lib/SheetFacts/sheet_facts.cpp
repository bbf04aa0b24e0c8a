// The four bills of a project, built from the rows of its whole building.

#include <array>
#include <cassert>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "PvProfiles/ShownSizeName.h"
#include "PvProjectStore/FloorData.h"
#include "SheetAssist/FaceForRep.h"
#include "SheetFacts/BillOrder.h"
#include "SheetFacts/SheetFacts.h"
#include "SheetFacts/SteelSummary.h"
#include "bill_count.h"
#include "bill_keys.h"
#include "mfc/number_text.h"
#include "number_read.h"
#include "number_texts.h"
#include "record_texts.h"
#include "text_groups.h"
#include "text_pool.h"

namespace {

// The records of a bill in report order, made in one block sized for the rows they
// come from: freeing tens of thousands of records one by one, each among the freed
// texts of the one before, cost more than making them.
template <class Record>
class OwnedBill {
public:
    // Room for count records: the bill points into the block, which must never move.
    void Reserve(std::size_t count) {
        made_.reserve(count);
        order_.reserve(count);
    }
    Record* Make() {
        assert(made_.size() < made_.capacity());
        made_.emplace_back();
        order_.push_back(&made_.back());
        return &made_.back();
    }
    // Makes a record for each of texts (record_texts.h) in their report order, one after
    // the other in the block, each filled by fill(record, its texts' index in texts) as
    // it is made, while its texts are in the caches.
    template <class Texts, class Fill>
    void MakeInReportOrder(const std::vector<Texts>& texts, Fill&& fill) {
        MakeInOrder(sheetfacts::ReportOrder(texts), fill);
    }
    // The same in an order worked out before: madeFrom the index of each record's
    // texts, in report order.
    template <class Fill>
    void MakeInOrder(const std::vector<std::size_t>& madeFrom, Fill&& fill) {
        Reserve(madeFrom.size());
        for (const std::size_t at : madeFrom) fill(*Make(), at);
    }
    std::vector<Record*>& Order() { return order_; }
    bool IsEmpty() const { return made_.empty(); }
    void Clear() {
        order_ = {};
        made_ = {};
    }

private:
    std::vector<Record> made_;
    std::vector<Record*> order_;
};

// A bill that counts equal records, built in two steps: the texts of each record (see
// record_texts.h) are noted with its counting hash as the rows come, while the texts
// are in the caches; then the texts are sorted into report order and the records made
// in that order, one after the other in their block, each counted as it is made, while
// its texts are in the caches again. Counting walks the bill in report order and adds
// each counted record's handles to its counting record: made in the rows' order, the
// records lay all over a block of megabytes in that walk, and a pass of its own read
// each record's texts again. The texts must stay where they are until the bill is built.
template <class Record, class Texts>
class CountedBill {
public:
    CountedBill(OwnedBill<Record>& bill, std::size_t count) : bill_(bill) {
        texts_.reserve(count);
        hashes_.reserve(count);
    }
    void Note(const Texts& texts) {
        texts_.push_back(texts);
        hashes_.push_back(hasher_.Of(texts));
    }
    const std::vector<Texts>& Noted() const { return texts_; }

    // Makes the noted records in report order (madeFrom: ReportOrder of the noted
    // texts), each filled by fill(record, its texts, their index in the order noted),
    // and counts the equal ones.
    template <class Fill>
    void Build(const std::vector<std::size_t>& madeFrom, Fill&& fill) {
        sheetfacts::EqualCounter<Record, Texts> counter(sheetfacts::MergedHandles::Join);
        bill_.MakeInOrder(madeFrom, [&](Record& record, std::size_t at) {
            fill(record, texts_[at], at);
            counter.Count(record, texts_[at], [&] { return hashes_[at]; });
        });
    }

private:
    OwnedBill<Record>& bill_;
    std::vector<Texts> texts_;
    std::vector<std::size_t> hashes_;
    sheetfacts::CountingHashes hasher_;
};

struct CBillStore {
    OwnedBill<CRecord_SWL> swl;
    std::vector<CRecord_GCHZ*> gchz;
    OwnedBill<CRecord_GJCL> gjcl;
    OwnedBill<CRecord_LSLM> lslm;
    // The long texts the records read (CBillText), one of each: kept until the
    // records are deleted.
    sheetfacts::TextPool kept;

    bool IsEmpty() const { return swl.IsEmpty() && gchz.empty() && gjcl.IsEmpty() && lslm.IsEmpty(); }
};

CBillStore& Store() {
    static CBillStore store;
    return store;
}

void DeleteAll(std::vector<CRecord_GCHZ*>& bill) {
    for (CRecord_GCHZ* record : bill) delete record;
    bill.clear();
}

template <class Record>
void HandOut(const std::vector<Record*>& bill, CTypedPtrArray<CObArray, Record*>& out) {
    out.RemoveAll();
    for (Record* record : bill) out.Add(record);
}

// The rows of one kind in the whole building, each handed to the builder as the facts
// it holds: a record copies the texts it keeps straight from the tree's rows and renders
// only its numbers.
class BuildingRows {
public:
    BuildingRows(IFaceForRep& query, int rowKind) { query.Query("", rowKind, rows_); }

    std::size_t Count() const { return rows_.size(); }

    template <class Build>
    void ForEach(Build&& build) {
        for (const IRecordItem* row : rows_) {
            RowFacts facts;
            row->GetFacts(facts);
            build(facts);
        }
    }

private:
    std::vector<const IRecordItem*> rows_;
};

// The last part of an attribute name ("钢结构\柱\钢柱\GZ1" gives "GZ1").
CString ReducedAttName(const CString& attName) {
    const int at = attName.ReverseFind('\\');
    return at > 0 ? attName.Mid(at + 1) : attName;
}

CString FloorText(const CString& floor) { return floor + "层"; }

// The texts the records of a bill make from its rows, kept until the bill is built.
struct MadeRowTexts {
    sheetfacts::TextPool pool;
    sheetfacts::MadeTexts<const CString&, FloorText> floor{pool};
    sheetfacts::MadeTexts<const CString&, ReducedAttName> attName{pool};
    sheetfacts::TableTexts table{pool};
    // A size as the section library shows it, of the row's part and of its component.
    sheetfacts::MadeTexts<const CString&, pv::profiles::ShownSizeName> size{pool};
    sheetfacts::MadeTexts<const CString&, pv::profiles::ShownSizeName> componentSize{pool};
};

const CString kNoText;

// The steel rows' method code of the graphic method ("图形法").
constexpr int kGraphicMethod = 2;

// A quantity with three decimals, as the query's rows print it.
CString ThreeDecimals(double value) { return pv::mfc::FixedText(value, 3); }

// A length in whole millimetres, as it reads from the three-decimal text of the
// query's rows.
CString WholeText(double value) { return pv::mfc::FixedText(sheetfacts::ReadNumber(ThreeDecimals(value)), 0); }

// A bolt's diameter ("M20").
CString DiameterText(double value) { return "M" + WholeText(value); }

using ThreeDecimalTexts = sheetfacts::NumberTexts<ThreeDecimals>;
using WholeTexts = sheetfacts::NumberTexts<WholeText>;
using DiameterTexts = sheetfacts::NumberTexts<DiameterText>;

// The project's material of each member kind, for rows whose grade is "OtherMat":
// read from the project's settings once per kind, however many rows ask.
class ProjectMaterials {
public:
    const CString& Of(const CString& kindName) {
        auto [at, added] = materialOf_.try_emplace(kindName);
        if (added) CIFloorData::GetGJCZInfo(kindName, at->second);
        return at->second;
    }

private:
    std::map<CString, CString> materialOf_;
};

// The kind, grade and material a bolt row is billed under.
struct BilledBolt {
    CString kind;
    CString grade;
    CString material;
};

// The kind, grade and material of the bolt rows, worked out once for each grade, kind
// and class the rows name: the rows name them by the texts of the project's tables,
// which never move, and a building's bolts are of a few of them.
class BoltBilling {
public:
    explicit BoltBilling(ProjectMaterials& projectMaterials) : projectMaterials_(projectMaterials) {
        CIFloorData::GetGJDJInfo(projectKind_, projectGrade_);
    }

    const BilledBolt& Of(const RowFacts& row) {
        auto [at, added] = billed_.try_emplace({row.material, row.boltKind, row.boltGrade});
        if (added) at->second = Billed(row);
        return at->second;
    }

private:
    BilledBolt Billed(const RowFacts& row) {
        CString material = row.material;
        CString kind = row.boltKind;
        CString grade = row.boltGrade;
        // Anchor bolts are billed by their steel, other bolts by their grade.
        if (kind != "锚栓")
            material.Empty();
        else
            grade.Empty();
        if (material == "OtherMat") material = projectMaterials_.Of("锚栓");
        if (kind == "其它类型") kind = projectKind_;
        if (grade == "其它等级") grade = projectGrade_;
        return {std::move(kind), std::move(grade), std::move(material)};
    }

    ProjectMaterials& projectMaterials_;
    CString projectKind_;
    CString projectGrade_;
    std::map<std::array<const char*, 3>, BilledBolt> billed_;
};

// The member kind an accessory's part is filed under: the next-to-last part of the
// accessory's attribute name (its kind), or the whole name when it has no parts.
CString AccessoryKind(const CString& accessoryName) {
    const int last = accessoryName.ReverseFind('\\');
    if (last < 0) return accessoryName;
    const CString folder = accessoryName.Left(last);
    return folder.Mid(folder.ReverseFind('\\') + 1);
}

// The texts of the quantity summary's records, kept for as long as the bills: copied
// once for each group of records made from the same texts (the rows of a merged
// component's instances hand over the same texts), which every record of the group
// then reads (CBillText) instead of copying them. The groups are those the report
// order found (ReportOrder), so a record's texts are not looked up again.
class KeptQuantityTexts {
public:
    explicit KeptQuantityTexts(sheetfacts::TextPool& pool) : kept_(pool) {}

    // texts of a record of the group numbered group.
    void Fill(CRecord_SWL& record, const sheetfacts::QuantityTexts& texts, std::uint32_t group) {
        if (group >= keptOf_.size()) keptOf_.resize(group + 1);
        if (!keptOf_[group]) keptOf_[group] = &made_.emplace_back(Keep(texts));
        const sheetfacts::QuantityTexts& kept = *keptOf_[group];
        record.m_strFloor.Read(kept.m_strFloor);
        record.m_strLargeClass.Read(kept.m_strLargeClass);
        record.m_strSmallClass.Read(kept.m_strSmallClass);
        record.m_strUnit.Read(kept.m_strUnit);
        record.m_strQuantity.Read(kept.m_strQuantity);
        record.m_strFormula.Read(kept.m_strFormula);
        record.m_strAttName.Read(kept.m_strAttName);
        record.m_strPosition.Read(kept.m_strPosition);
        record.m_strItemName.Read(kept.m_strItemName);
    }

private:
    sheetfacts::QuantityTexts Keep(const sheetfacts::QuantityTexts& texts) {
        return {kept_.Of(texts.m_strFloor),   kept_.Of(texts.m_strLargeClass), kept_.Of(texts.m_strSmallClass),
                kept_.Of(texts.m_strUnit),    kept_.Of(texts.m_strQuantity),   kept_.Of(texts.m_strFormula),
                kept_.Of(texts.m_strAttName), kept_.Of(texts.m_strPosition),   kept_.Of(texts.m_strItemName)};
    }

    sheetfacts::KeptTexts kept_;
    std::deque<sheetfacts::QuantityTexts> made_;
    std::vector<const sheetfacts::QuantityTexts*> keptOf_;  // per group, once met
};

// The texts of the material detail's records, kept for as long as the bills: those a
// record shares with the same part of the other instances of its component are copied
// once for each group of records made from the same texts and read by every record of
// the group (CBillText); the handle list and the remark stay the record's own.
class KeptMaterialTexts {
public:
    explicit KeptMaterialTexts(sheetfacts::TextPool& pool) : kept_(pool) {}

    void Fill(CRecord_GJCL& record, const sheetfacts::MaterialTexts& texts) {
        const auto places = sheetfacts::SharedPlacesOf(texts);
        const std::uint32_t group = groups_.Of(places);
        if (group == keptOf_.size()) {
            std::array<const CString*, places.size()> kept;
            for (std::size_t i = 0; i < places.size(); ++i)
                kept[i] = &kept_.Of(*static_cast<const CString*>(places[i]));
            keptOf_.push_back(kept);
        }
        const auto fields = sheetfacts::SharedFieldsOf(record);
        for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->Read(*keptOf_[group][i]);
        record.m_strHandles = texts.m_strHandles;
        record.m_bSinglePiece = texts.m_bSinglePiece;
        record.m_strRemark = texts.m_strRemark;
    }

private:
    sheetfacts::KeptTexts kept_;
    sheetfacts::TextGroups<12> groups_;
    std::vector<std::array<const CString*, 12>> keptOf_;  // per group
};

void BuildQuantitySummary(IFaceForRep& query, CBillStore& store) {
    BuildingRows rows(query, kRepCalcItemRows);
    const auto numbers = std::make_unique<ThreeDecimalTexts>();
    MadeRowTexts made;
    KeptQuantityTexts kept(store.kept);
    CountedBill<CRecord_SWL, sheetfacts::QuantityTexts> bill(store.swl, rows.Count());
    std::vector<const CString*> handles;  // per row
    handles.reserve(rows.Count());
    rows.ForEach([&](const RowFacts& row) {
        bill.Note({made.floor.Of(*row.floor), *row.largeClass, *row.smallClass, *row.unit, numbers->Of(row.quantity),
                   *row.formula, made.attName.Of(*row.attName), *row.position, *row.itemName});
        handles.push_back(row.handle);
    });
    std::vector<std::uint32_t> groupOf;  // per row
    const std::vector<std::size_t> madeFrom = sheetfacts::ReportOrder(bill.Noted(), groupOf);
    bill.Build(madeFrom, [&](CRecord_SWL& record, const sheetfacts::QuantityTexts& texts, std::size_t at) {
        kept.Fill(record, texts, groupOf[at]);
        record.m_strHandles = *handles[at];
    });
}

void BuildSteelBills(IFaceForRep& query, ProjectMaterials& projectMaterials, CBillStore& store) {
    BuildingRows rows(query, kRepSteelRows);
    const auto numbers = std::make_unique<ThreeDecimalTexts>();
    MadeRowTexts made;
    KeptMaterialTexts kept(store.kept);
    CountedBill<CRecord_GJCL, sheetfacts::MaterialTexts> bill(store.gjcl, rows.Count());
    sheetfacts::SteelSummary summary(store.gchz);
    // Whether a position books by the component method, asked again only for another
    // text: the rows of an instance, and of the instances at one position, share theirs.
    const CString* lastPosition = nullptr;
    bool byComponent = false;
    rows.ForEach([&](const RowFacts& row) {
        if (row.position != lastPosition) {
            lastPosition = row.position;
            byComponent = row.position->Find("构件法") >= 0;
        }
        const CString& accessoryName = row.accessoryName ? *row.accessoryName : kNoText;
        const CString& material =
            std::string_view(row.material) == "OtherMat"
                ? projectMaterials.Of(accessoryName.IsEmpty() ? *row.smallClass : AccessoryKind(accessoryName))
                : made.table.Of(row.material);
        // The summary adds the weights as the detail prints them.
        double printedWeight = 0;
        const CString& weight = numbers->Of(row.weight, printedWeight);
        const CString& size = made.size.Of(*row.sectionSize);
        summary.AddKept(row.sectionKindName, size, material, printedWeight);
        const sheetfacts::MaterialTexts texts{
            made.floor.Of(*row.floor),
            *row.largeClass,
            *row.smallClass,
            made.attName.Of(*row.attName),
            *row.position,
            row.componentHandle->IsEmpty() ? *row.attName : *row.componentHandle,
            row.partName->IsEmpty() ? made.table.Of(row.sectionKindName) : *row.partName,
            material,
            size,
            made.componentSize.Of(*row.sizeText),
            numbers->Of(row.length),
            weight,
            numbers->Of(row.area),
            !byComponent && row.method != kGraphicMethod,
            *row.handle};
        bill.Note(texts);
    });
    bill.Build(sheetfacts::ReportOrder(bill.Noted()), [&](CRecord_GJCL& record, const sheetfacts::MaterialTexts& texts,
                                                          std::size_t) { kept.Fill(record, texts); });
}

// The texts the bolt records read, each kept once for as long as the bills, with one
// keeper per field: a field's text mostly repeats the one the record before read.
struct KeptBoltTexts {
    explicit KeptBoltTexts(sheetfacts::TextPool& pool)
        : floor(pool),
          largeClass(pool),
          smallClass(pool),
          attName(pool),
          position(pool),
          diameter(pool),
          length(pool),
          kind(pool),
          grade(pool),
          material(pool) {}

    sheetfacts::KeptTexts floor;
    sheetfacts::KeptTexts largeClass;
    sheetfacts::KeptTexts smallClass;
    sheetfacts::KeptTexts attName;
    sheetfacts::KeptTexts position;
    sheetfacts::KeptTexts diameter;
    sheetfacts::KeptTexts length;
    sheetfacts::KeptTexts kind;
    sheetfacts::KeptTexts grade;
    sheetfacts::KeptTexts material;
};

// The bolt records are made as the counting bills' are, in report order from the texts
// noted as the rows come (they count nothing): sorting the finished records read their
// texts all over their block again.
void BuildBoltStatistics(IFaceForRep& query, ProjectMaterials& projectMaterials, CBillStore& store) {
    BuildingRows rows(query, kRepBoltRows);
    const auto lengths = std::make_unique<WholeTexts>();
    const auto diameters = std::make_unique<DiameterTexts>();
    BoltBilling billing(projectMaterials);
    MadeRowTexts made;
    KeptBoltTexts kept(store.kept);
    std::vector<sheetfacts::BoltTexts> texts;  // per row, the kept texts its record reads
    std::vector<std::int64_t> pieces;  // per row
    texts.reserve(rows.Count());
    pieces.reserve(rows.Count());
    rows.ForEach([&](const RowFacts& row) {
        const BilledBolt& billed = billing.Of(row);
        texts.push_back({kept.floor.Of(made.floor.Of(*row.floor)), kept.largeClass.Of(*row.largeClass),
                         kept.smallClass.Of(*row.smallClass), kept.attName.Of(made.attName.Of(*row.attName)),
                         kept.position.Of(*row.position), kept.diameter.Of(diameters->Of(row.diameter)),
                         kept.length.Of(lengths->Of(row.length)), kept.kind.Of(billed.kind),
                         kept.grade.Of(billed.grade), kept.material.Of(billed.material)});
        pieces.push_back(row.pieces);
    });
    static const CString kBoltUnit = "套";
    store.lslm.MakeInReportOrder(texts, [&](CRecord_LSLM& record, std::size_t at) {
        const sheetfacts::BoltTexts& text = texts[at];
        record.m_strFloor.Read(text.m_strFloor);
        record.m_strLargeClass.Read(text.m_strLargeClass);
        record.m_strSmallClass.Read(text.m_strSmallClass);
        record.m_strAttName.Read(text.m_strAttName);
        record.m_strPosition.Read(text.m_strPosition);
        record.m_strDiameter.Read(text.m_strDiameter);
        record.m_strLength.Read(text.m_strLength);
        record.m_strBoltKind.Read(text.m_strBoltKind);
        record.m_strBoltGrade.Read(text.m_strBoltGrade);
        record.m_strMaterial.Read(text.m_strMaterial);
        record.m_strUnit.Read(kBoltUnit);
        // No pieces print as an empty quantity.
        if (pieces[at] != 0) record.m_strQuantity = pv::mfc::IntegerText(pieces[at]);
    });
}

// The floors and classes of a bill as a marked list.
template <class Record>
void TreeTexts(const std::vector<Record*>& bill, CStringArray& out, const char* leftOutClass) {
    out.RemoveAll();
    CString floor;
    CString largeClass;
    CString smallClass;
    bool first = true;
    for (const Record* record : bill) {
        if (leftOutClass && record->m_strLargeClass == leftOutClass) continue;
        const bool newFloor = first || record->m_strFloor != floor;
        const bool newLarge = newFloor || record->m_strLargeClass != largeClass;
        const bool newSmall = newLarge || record->m_strSmallClass != smallClass;
        first = false;
        if (newFloor) {
            floor = record->m_strFloor;
            out.Add("楼层");
            out.Add(floor);
        }
        if (newLarge) {
            largeClass = record->m_strLargeClass;
            out.Add("大构件类");
            out.Add(largeClass);
        }
        if (newSmall) {
            smallClass = record->m_strSmallClass;
            out.Add(smallClass);
        }
    }
}

}  // namespace

void ISheetFacts::Open(CString projectFolder) {
    CBillStore& store = Store();
    if (!store.IsEmpty()) Close();
    IFaceForRep* query = IFaceForRepCreator::GetPtr();
    if (!query) return;
    query->LoadFile(projectFolder);
    BuildQuantitySummary(*query, store);
    ProjectMaterials projectMaterials;
    BuildSteelBills(*query, projectMaterials, store);
    BuildBoltStatistics(*query, projectMaterials, store);
    IFaceForRepCreator::ReleasePtr();
}

void ISheetFacts::Close() {
    CBillStore& store = Store();
    store.swl.Clear();
    DeleteAll(store.gchz);
    store.gjcl.Clear();
    store.lslm.Clear();
    store.kept.Clear();
}

void ISheetFacts::GetDataForSWL(CTypedPtrArray<CObArray, CRecord_SWL*>& out) { HandOut(Store().swl.Order(), out); }
void ISheetFacts::GetDataForGCHZ(CTypedPtrArray<CObArray, CRecord_GCHZ*>& out) { HandOut(Store().gchz, out); }
void ISheetFacts::GetDataForGJCL(CTypedPtrArray<CObArray, CRecord_GJCL*>& out) { HandOut(Store().gjcl.Order(), out); }
void ISheetFacts::GetDataForLSLM(CTypedPtrArray<CObArray, CRecord_LSLM*>& out) { HandOut(Store().lslm.Order(), out); }

void ISheetFacts::GetTreeItemStrSWL(CStringArray& out) { TreeTexts(Store().swl.Order(), out, nullptr); }
void ISheetFacts::GetTreeItemStrGJCL(CStringArray& out) { TreeTexts(Store().gjcl.Order(), out, "板"); }
