#pragma once
// The key order of each record kind, written once for two ways of ordering records: one
// pair at a time (the natural order of texts, the class and item tables) and a whole
// bill at once, each record's keys turned into numbers beforehand. An order object is
// called with the two records' values of one key and answers negative, zero or
// positive: text() for texts in natural order, type() for names in the order a table
// gives them (classes, calculation items, bolt kinds), number() for values the key has
// already turned into numbers.

#include "SheetFacts/BillOrder.h"
#include "mfc/natural_order.h"
#include "record_texts.h"

namespace sheetfacts {

inline int ByNumber(int a, int b) { return (a > b) - (a < b); }

template <class Bolt>
bool IsAnchor(const Bolt& bolt) {
    return bolt.m_strBoltKind == "锚栓";
}

struct NaturalOrder {
    int text(const CString& a, const CString& b) const { return pv::mfc::CompareNatural(a, b); }
    // Records of one class follow each other in a bill: equal names need no look-up.
    int type(const CString& a, const CString& b, int (*rank)(const CString&)) const {
        return SameText(a, b) ? 0 : ByNumber(rank(a), rank(b));
    }
    int number(int a, int b) const { return ByNumber(a, b); }
};

// The comparisons run key by key: the first key that tells the records apart decides.
// Every key goes through the order object, in the same sequence for every pair of
// records.
#define PV_KEY(expression) \
    if (const int r = (expression); r != 0) return r

// Floor, large class and small class: the place of a record in its bill's tree. The
// records of one large class stay together, though the type table gives another large
// class the same number (a small class of the table made a large class).
template <class Record, class Order>
int ComparePlace(const Record& a, const Record& b, Order& order) {
    PV_KEY(order.text(a.m_strFloor, b.m_strFloor));
    PV_KEY(order.type(a.m_strLargeClass, b.m_strLargeClass, LargeClassOrder));
    PV_KEY(order.text(a.m_strLargeClass, b.m_strLargeClass));
    PV_KEY(order.type(a.m_strSmallClass, b.m_strSmallClass, TypeOrder));
    return 0;
}

// The physical quantity summary's keys, of its records or of their texts.
template <class Quantity, class Order>
int CompareQuantities(const Quantity& a, const Quantity& b, Order& order) {
    PV_KEY(ComparePlace(a, b, order));
    PV_KEY(order.type(a.m_strItemName, b.m_strItemName, ItemOrder));
    PV_KEY(order.text(a.m_strUnit, b.m_strUnit));
    PV_KEY(order.text(a.m_strAttName, b.m_strAttName));
    return order.text(a.m_strPosition, b.m_strPosition);
}

template <class Order>
int CompareRecords(const CRecord_GCHZ& a, const CRecord_GCHZ& b, Order&& order) {
    PV_KEY(order.text(a.m_strMaterial, b.m_strMaterial));
    // Compared a pair at a time only: the summary is never sorted as a whole.
    PV_KEY(ByNumber(a.m_strName.Compare(b.m_strName), 0));
    return order.text(a.m_strSize, b.m_strSize);
}

// The component material detail's keys up to the position, which every part of a
// component instance shares, of its records or of their texts.
template <class Material, class Order>
int CompareMaterialPlaces(const Material& a, const Material& b, Order& order) {
    PV_KEY(ComparePlace(a, b, order));
    PV_KEY(order.text(a.m_strAttName, b.m_strAttName));
    return order.text(a.m_strPosition, b.m_strPosition);
}

// The component material detail's keys after the handle list, which tell apart the parts
// of one member, of its records or of their texts.
template <class Material, class Order>
int CompareMaterialParts(const Material& a, const Material& b, Order& order) {
    // A member's own parts before the parts of its accessories.
    const bool aOwn = SameText(a.m_strHandles, a.m_strRemark);
    const bool bOwn = SameText(b.m_strHandles, b.m_strRemark);
    PV_KEY(order.number(!aOwn, !bOwn));
    PV_KEY(order.text(a.m_strRemark, b.m_strRemark));
    PV_KEY(order.number(a.m_bSinglePiece, b.m_bSinglePiece));
    PV_KEY(order.text(a.m_strPartName, b.m_strPartName));
    return order.text(a.m_strSize, b.m_strSize);
}

// The component material detail's keys, of its records or of their texts.
template <class Material, class Order>
int CompareMaterials(const Material& a, const Material& b, Order& order) {
    PV_KEY(CompareMaterialPlaces(a, b, order));
    PV_KEY(order.text(a.m_strHandles, b.m_strHandles));
    return CompareMaterialParts(a, b, order);
}

// The bolt statistics' keys, of its records or of their texts.
template <class Bolt, class Order>
int CompareBolts(const Bolt& a, const Bolt& b, Order& order) {
    PV_KEY(order.number(IsAnchor(a), IsAnchor(b)));
    PV_KEY(order.text(a.m_strDiameter, b.m_strDiameter));
    PV_KEY(order.text(a.m_strLength, b.m_strLength));
    PV_KEY(order.type(a.m_strBoltKind, b.m_strBoltKind, BoltKindOrder));
    PV_KEY(order.text(a.m_strBoltGrade, b.m_strBoltGrade));
    PV_KEY(order.text(a.m_strMaterial, b.m_strMaterial));
    PV_KEY(ComparePlace(a, b, order));
    PV_KEY(order.text(a.m_strAttName, b.m_strAttName));
    return order.text(a.m_strPosition, b.m_strPosition);
}

template <class Order>
int CompareRecords(const CRecord_LSLM& a, const CRecord_LSLM& b, Order&& order) {
    return CompareBolts(a, b, order);
}
template <class Order>
int CompareRecords(const BoltTexts& a, const BoltTexts& b, Order&& order) {
    return CompareBolts(a, b, order);
}
template <class Order>
int CompareRecords(const CRecord_SWL& a, const CRecord_SWL& b, Order&& order) {
    return CompareQuantities(a, b, order);
}
template <class Order>
int CompareRecords(const QuantityTexts& a, const QuantityTexts& b, Order&& order) {
    return CompareQuantities(a, b, order);
}
template <class Order>
int CompareRecords(const CRecord_GJCL& a, const CRecord_GJCL& b, Order&& order) {
    return CompareMaterials(a, b, order);
}
template <class Order>
int CompareRecords(const MaterialTexts& a, const MaterialTexts& b, Order&& order) {
    return CompareMaterials(a, b, order);
}

// The keys of a material record's texts up to the position, sorted as a record kind of
// their own.
struct MaterialPlace {
    const MaterialTexts& texts;
};
template <class Order>
int CompareRecords(const MaterialPlace& a, const MaterialPlace& b, Order&& order) {
    return CompareMaterialPlaces(a.texts, b.texts, order);
}

// Equal for counting, of records or of their texts. A counted record
// shows one position for all it counts, so only records of one position are counted
// together (equal beams of two storeys are two rows).
template <class Quantity>
bool SameQuantity(const Quantity& a, const Quantity& b) {
    return SameText(a.m_strQuantity, b.m_strQuantity) && SameText(a.m_strFormula, b.m_strFormula) &&
           SameText(a.m_strPosition, b.m_strPosition) && SameText(a.m_strAttName, b.m_strAttName) &&
           SameText(a.m_strUnit, b.m_strUnit) && SameText(a.m_strItemName, b.m_strItemName) &&
           SameText(a.m_strSmallClass, b.m_strSmallClass) && SameText(a.m_strLargeClass, b.m_strLargeClass) &&
           SameText(a.m_strFloor, b.m_strFloor);
}

template <class Material>
bool SameMaterial(const Material& a, const Material& b) {
    return SameText(a.m_strLength, b.m_strLength) && SameText(a.m_strWeight, b.m_strWeight) &&
           SameText(a.m_strPosition, b.m_strPosition) && SameText(a.m_strArea, b.m_strArea) &&
           SameText(a.m_strPartName, b.m_strPartName) && SameText(a.m_strMaterial, b.m_strMaterial) &&
           SameText(a.m_strSize, b.m_strSize) && SameText(a.m_strAttName, b.m_strAttName) &&
           SameText(a.m_strComSize, b.m_strComSize) && SameText(a.m_strSmallClass, b.m_strSmallClass) &&
           SameText(a.m_strLargeClass, b.m_strLargeClass) && SameText(a.m_strFloor, b.m_strFloor) &&
           a.m_bSinglePiece == b.m_bSinglePiece;
}

#undef PV_KEY

}  // namespace sheetfacts
