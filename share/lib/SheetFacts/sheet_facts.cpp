// The four bills of a project, built from the rows of its whole building.

#include <cstdlib>
#include <utility>
#include <vector>

#include "PvProjectStore/FloorData.h"
#include "SheetAssist/FaceForRep.h"
#include "SheetFacts/BillOrder.h"
#include "SheetFacts/SheetFacts.h"
#include "mfc/number_text.h"

namespace {


struct CBillStore {
    std::vector<CRecord_SWL*> swl;
    std::vector<CRecord_GCHZ*> gchz;
    std::vector<CRecord_GJCL*> gjcl;
    std::vector<CRecord_LSLM*> lslm;

    bool IsEmpty() const { return swl.empty() && gchz.empty() && gjcl.empty() && lslm.empty(); }
};

CBillStore& Store() {
    static CBillStore store;
    return store;
}

template <class Record>
void DeleteAll(std::vector<Record*>& bill) {
    for (Record* record : bill) delete record;
    bill.clear();
}

template <class Record>
void HandOut(const std::vector<Record*>& bill, CTypedPtrArray<CObArray, Record*>& out) {
    out.RemoveAll();
    for (Record* record : bill) out.Add(record);
}

// The field texts of every row of the kind in the building, rows with fewer than
// minFields texts left out.
std::vector<CStringArray> RowsOf(IFaceForRep& query, int rowKind, INT_PTR minFields) {
    CPtrList rows;
    query.Query("", rowKind, &rows);
    std::vector<CStringArray> fields;
    for (POSITION at = rows.GetHeadPosition(); at;) {
        CStringArray texts;
        static_cast<IRecordItem*>(rows.GetNext(at))->GetFields(texts);
        if (texts.GetSize() >= minFields) fields.push_back(std::move(texts));
    }
    return fields;
}

// The last part of an attribute name ("钢结构\柱\钢柱\GZ1" gives "GZ1").
CString ReducedAttName(const CString& attName) {
    const int at = attName.ReverseFind('\\');
    return at > 0 ? attName.Mid(at + 1) : attName;
}

CString FloorText(const CString& floor) { return floor + "层"; }

CString ThreeDecimals(const CString& number) { return pv::mfc::FixedText(std::atof(number), 3); }

// The project's material for a member kind, for rows whose grade is "OtherMat".
CString ProjectMaterial(const CString& kindName) {
    CString material;
    CIFloorData::GetGJCZInfo(kindName, material);
    return material;
}

// The member kind an accessory's part is filed under: the next-to-last part of the
// accessory's attribute name (its kind), or the whole name when it has no parts.
CString AccessoryKind(const CString& accessoryName) {
    const int last = accessoryName.ReverseFind('\\');
    if (last < 0) return accessoryName;
    const CString folder = accessoryName.Left(last);
    return folder.Mid(folder.ReverseFind('\\') + 1);
}

void BuildQuantitySummary(IFaceForRep& query, CBillStore& store) {
    for (const CStringArray& f : RowsOf(query, kRepCalcItemRows, 11)) {
        auto* record = new CRecord_SWL;
        record->m_strFloor = FloorText(f[0]);
        record->m_strLargeClass = f[1];
        record->m_strSmallClass = f[2];
        record->m_strItemName = f[3];
        record->m_strAttName = ReducedAttName(f[4]);
        record->m_strPosition = f[5];
        record->m_strFormula = f[8];
        record->m_strUnit = f[9];
        record->m_strQuantity = ThreeDecimals(f[10]);
        record->m_strHandles = f[7];
        store.swl.push_back(record);
    }
    sheetfacts::SortBill(store.swl);
    sheetfacts::MergeGathered(store.swl);
}

void BuildSteelBills(IFaceForRep& query, CBillStore& store) {
    for (const CStringArray& f : RowsOf(query, kRepSteelRows, 18)) {
        const CString accessoryName = f.GetSize() > 18 ? f[18] : CString();
        CString material = f[10];
        if (material == "OtherMat") material = ProjectMaterial(accessoryName.IsEmpty() ? f[2] : AccessoryKind(accessoryName));

        auto* summary = new CRecord_GCHZ;
        summary->m_strName = f[8];
        summary->m_strSize = f[9];
        summary->m_strMaterial = material;
        summary->m_strUnit = "kg";
        summary->m_dQuantity = std::atof(f[14]);
        summary->m_strQuantity = pv::mfc::FixedText(summary->m_dQuantity, 3);
        sheetfacts::InsertMerging(store.gchz, summary);

        auto* detail = new CRecord_GJCL;
        detail->m_strFloor = FloorText(f[0]);
        detail->m_strLargeClass = f[1];
        detail->m_strSmallClass = f[2];
        detail->m_strAttName = ReducedAttName(f[3]);
        detail->m_strPosition = f[4];
        detail->m_strHandles = f[6].IsEmpty() ? f[3] : f[6];
        detail->m_strPartName = f[7].IsEmpty() ? f[8] : f[7];
        detail->m_strMaterial = material;
        detail->m_strSize = f[9];
        detail->m_strComSize = f[5];
        detail->m_strLength = f[13];
        detail->m_strWeight = f[14];
        detail->m_strArea = f[15];
        detail->m_bSinglePiece = f[4].Find("构件法") < 0 && f[16] != "图形法";
        detail->m_strRemark = f[17];
        store.gjcl.push_back(detail);
    }
    sheetfacts::SortBill(store.gjcl);
    sheetfacts::MergeGathered(store.gjcl);
}

void BuildBoltStatistics(IFaceForRep& query, CBillStore& store) {
    CString projectBoltKind;
    CString projectBoltGrade;
    CIFloorData::GetGJDJInfo(projectBoltKind, projectBoltGrade);
    for (const CStringArray& f : RowsOf(query, kRepBoltRows, 13)) {
        auto* record = new CRecord_LSLM;
        record->m_strFloor = FloorText(f[0]);
        record->m_strLargeClass = f[1];
        record->m_strSmallClass = f[2];
        record->m_strAttName = ReducedAttName(f[3]);
        record->m_strPosition = f[4];
        record->m_strDiameter = "M" + pv::mfc::FixedText(std::atof(f[10]), 0);
        record->m_strLength = pv::mfc::FixedText(std::atof(f[11]), 0);
        CString material = f[7];
        CString kind = f[8];
        CString grade = f[9];
        // Anchor bolts are billed by their steel, other bolts by their grade.
        if (kind != "锚栓") material.Empty();
        else grade.Empty();
        if (material == "OtherMat") material = ProjectMaterial("锚栓");
        if (kind == "其它类型") kind = projectBoltKind;
        if (grade == "其它等级") grade = projectBoltGrade;
        record->m_strBoltKind = kind;
        record->m_strBoltGrade = grade;
        record->m_strMaterial = material;
        record->m_strUnit = "套";
        record->m_strQuantity = f[12];
        store.lslm.push_back(record);
    }
    sheetfacts::SortBill(store.lslm);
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
    BuildSteelBills(*query, store);
    BuildBoltStatistics(*query, store);
    IFaceForRepCreator::ReleasePtr();
}

void ISheetFacts::Close() {
    CBillStore& store = Store();
    DeleteAll(store.swl);
    DeleteAll(store.gchz);
    DeleteAll(store.gjcl);
    DeleteAll(store.lslm);
}

void ISheetFacts::GetDataForSWL(CTypedPtrArray<CObArray, CRecord_SWL*>& out) { HandOut(Store().swl, out); }
void ISheetFacts::GetDataForGCHZ(CTypedPtrArray<CObArray, CRecord_GCHZ*>& out) { HandOut(Store().gchz, out); }
void ISheetFacts::GetDataForGJCL(CTypedPtrArray<CObArray, CRecord_GJCL*>& out) { HandOut(Store().gjcl, out); }
void ISheetFacts::GetDataForLSLM(CTypedPtrArray<CObArray, CRecord_LSLM*>& out) { HandOut(Store().lslm, out); }

void ISheetFacts::GetTreeItemStrSWL(CStringArray& out) { TreeTexts(Store().swl, out, nullptr); }
void ISheetFacts::GetTreeItemStrGJCL(CStringArray& out) { TreeTexts(Store().gjcl, out, "板"); }
