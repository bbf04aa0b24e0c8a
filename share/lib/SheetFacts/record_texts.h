#pragma once
// The texts of a record where they lie while its bill is built: in the query's rows, or
// made once for the whole bill, rather than the record's own copies. The records of one
// component's instances are made from the same few texts, so comparing two records'
// texts (to sort or to count them) mostly finds one text at one address and reads no
// bytes, and the texts it does read are few and stay in the caches, where the records'
// own copies lie far apart in a block of tens of thousands of records. Each holds the
// fields of its record that the report order and the counting of equal records read,
// under the record's names, so that one comparison serves both.

#include <array>

#include "SheetFacts/BillRecords.h"

namespace sheetfacts {

// Texts are equal when they are one text, or hold the same bytes.
inline bool SameText(const CString& a, const CString& b) { return &a == &b || a == b; }

// Of a physical quantity summary record (CRecord_SWL).
struct QuantityTexts {
    const CString& m_strFloor;
    const CString& m_strLargeClass;
    const CString& m_strSmallClass;
    const CString& m_strUnit;
    const CString& m_strQuantity;
    const CString& m_strFormula;
    const CString& m_strAttName;
    const CString& m_strPosition;
    const CString& m_strItemName;
};

// Where each text of a quantity record's texts lies. Records whose texts lie at the same
// places were made from the same text objects (the rows of one merged component's
// instances mostly are), so every comparison finds them equal, whatever it reads.
inline std::array<const void*, 9> PlacesOf(const QuantityTexts& texts) {
    static_assert(sizeof(QuantityTexts) == 9 * sizeof(const CString*), "every text of QuantityTexts is listed");
    return {&texts.m_strFloor,   &texts.m_strLargeClass, &texts.m_strSmallClass,
            &texts.m_strUnit,    &texts.m_strQuantity,   &texts.m_strFormula,
            &texts.m_strAttName, &texts.m_strPosition,   &texts.m_strItemName};
}

// Of a bolt statistics record (CRecord_LSLM): its sort keys (the bill counts nothing).
struct BoltTexts {
    const CString& m_strFloor;
    const CString& m_strLargeClass;
    const CString& m_strSmallClass;
    const CString& m_strAttName;
    const CString& m_strPosition;
    const CString& m_strDiameter;
    const CString& m_strLength;
    const CString& m_strBoltKind;
    const CString& m_strBoltGrade;
    const CString& m_strMaterial;
};

// Where each text of a bolt record's texts lies (as PlacesOf a quantity record's).
inline std::array<const void*, 10> PlacesOf(const BoltTexts& texts) {
    static_assert(sizeof(BoltTexts) == 10 * sizeof(const CString*), "every text of BoltTexts is listed");
    return {&texts.m_strFloor,     &texts.m_strLargeClass, &texts.m_strSmallClass, &texts.m_strAttName,
            &texts.m_strPosition,  &texts.m_strDiameter,   &texts.m_strLength,     &texts.m_strBoltKind,
            &texts.m_strBoltGrade, &texts.m_strMaterial};
}

// Of a component material detail record (CRecord_GJCL).
struct MaterialTexts {
    const CString& m_strFloor;
    const CString& m_strLargeClass;
    const CString& m_strSmallClass;
    const CString& m_strAttName;
    const CString& m_strPosition;
    const CString& m_strHandles;
    const CString& m_strPartName;
    const CString& m_strMaterial;
    const CString& m_strSize;
    const CString& m_strComSize;
    const CString& m_strLength;
    const CString& m_strWeight;
    const CString& m_strArea;
    bool m_bSinglePiece;
    const CString& m_strRemark;
};

// Where the texts of a material record lie that the records of one part of every
// instance of a merged component share: all but the handle list (the instance's) and
// the remark (the part's own handle).
inline std::array<const void*, 12> SharedPlacesOf(const MaterialTexts& texts) {
    static_assert(sizeof(MaterialTexts) == 15 * sizeof(const CString*), "every text of MaterialTexts is placed");
    return {&texts.m_strFloor,    &texts.m_strLargeClass, &texts.m_strSmallClass, &texts.m_strAttName,
            &texts.m_strPosition, &texts.m_strPartName,   &texts.m_strMaterial,   &texts.m_strSize,
            &texts.m_strComSize,  &texts.m_strLength,     &texts.m_strWeight,     &texts.m_strArea};
}

// The fields of a material record that read those texts, in the same order.
inline std::array<CBillText*, 12> SharedFieldsOf(CRecord_GJCL& record) {
    return {&record.m_strFloor,    &record.m_strLargeClass, &record.m_strSmallClass, &record.m_strAttName,
            &record.m_strPosition, &record.m_strPartName,   &record.m_strMaterial,   &record.m_strSize,
            &record.m_strComSize,  &record.m_strLength,     &record.m_strWeight,     &record.m_strArea};
}

// Where the texts of a material record lie that its keys up to the position read
// (CompareMaterialPlaces): the same for every part of a component instance.
inline std::array<const void*, 5> PlaceKeyPlacesOf(const MaterialTexts& texts) {
    return {&texts.m_strFloor, &texts.m_strLargeClass, &texts.m_strSmallClass, &texts.m_strAttName,
            &texts.m_strPosition};
}

}  // namespace sheetfacts
