#pragma once
// The key order of each record kind, written once for two ways of ordering texts: the
// natural order itself (a single comparison) and texts ranked beforehand (sorting a
// whole bill). A text order is called with the two records' texts of one key and
// answers negative, zero or positive.

#include "SheetFacts/BillOrder.h"
#include "mfc/natural_order.h"

namespace sheetfacts {

inline int ByNumber(int a, int b) { return (a > b) - (a < b); }

// Records of one class follow each other in a bill: equal names need no look-up.
inline int ByType(const CString& a, const CString& b) { return a == b ? 0 : ByNumber(TypeOrder(a), TypeOrder(b)); }

inline bool IsAnchor(const CRecord_LSLM& record) { return record.m_strBoltKind == "锚栓"; }

struct NaturalTexts {
    int operator()(const CString& a, const CString& b) const { return pv::mfc::CompareNatural(a, b); }
};

// The comparisons run key by key: the first key that tells the records apart decides.
// Every text key goes through text, in the same sequence for every pair of records.
#define PV_KEY(expression)                      \
    if (const int r = (expression); r != 0) return r

// Floor, large class and small class: the place of a record in its bill's tree.
template <class Record, class TextOrder>
int ComparePlace(const Record& a, const Record& b, TextOrder& text) {
    PV_KEY(text(a.m_strFloor, b.m_strFloor));
    PV_KEY(ByType(a.m_strLargeClass, b.m_strLargeClass));
    PV_KEY(ByType(a.m_strSmallClass, b.m_strSmallClass));
    return 0;
}

template <class TextOrder>
int CompareRecords(const CRecord_SWL& a, const CRecord_SWL& b, TextOrder&& text) {
    PV_KEY(ComparePlace(a, b, text));
    PV_KEY(ByNumber(ItemOrder(a.m_strItemName), ItemOrder(b.m_strItemName)));
    PV_KEY(text(a.m_strUnit, b.m_strUnit));
    PV_KEY(text(a.m_strAttName, b.m_strAttName));
    return text(a.m_strPosition, b.m_strPosition);
}

template <class TextOrder>
int CompareRecords(const CRecord_GCHZ& a, const CRecord_GCHZ& b, TextOrder&& text) {
    PV_KEY(text(a.m_strMaterial, b.m_strMaterial));
    PV_KEY(ByNumber(a.m_strName.Compare(b.m_strName), 0));
    return text(a.m_strSize, b.m_strSize);
}

template <class TextOrder>
int CompareRecords(const CRecord_GJCL& a, const CRecord_GJCL& b, TextOrder&& text) {
    PV_KEY(ComparePlace(a, b, text));
    PV_KEY(text(a.m_strAttName, b.m_strAttName));
    PV_KEY(text(a.m_strPosition, b.m_strPosition));
    PV_KEY(text(a.m_strHandles, b.m_strHandles));
    // A member's own parts before the parts of its accessories.
    const bool aOwn = a.m_strHandles == a.m_strRemark;
    const bool bOwn = b.m_strHandles == b.m_strRemark;
    PV_KEY(ByNumber(!aOwn, !bOwn));
    PV_KEY(text(a.m_strRemark, b.m_strRemark));
    PV_KEY(ByNumber(a.m_bSinglePiece, b.m_bSinglePiece));
    PV_KEY(text(a.m_strPartName, b.m_strPartName));
    return text(a.m_strSize, b.m_strSize);
}

template <class TextOrder>
int CompareRecords(const CRecord_LSLM& a, const CRecord_LSLM& b, TextOrder&& text) {
    PV_KEY(ByNumber(IsAnchor(a), IsAnchor(b)));
    PV_KEY(text(a.m_strDiameter, b.m_strDiameter));
    PV_KEY(text(a.m_strLength, b.m_strLength));
    PV_KEY(ByNumber(BoltKindOrder(a.m_strBoltKind), BoltKindOrder(b.m_strBoltKind)));
    PV_KEY(text(a.m_strBoltGrade, b.m_strBoltGrade));
    PV_KEY(text(a.m_strMaterial, b.m_strMaterial));
    PV_KEY(ComparePlace(a, b, text));
    PV_KEY(text(a.m_strAttName, b.m_strAttName));
    return text(a.m_strPosition, b.m_strPosition);
}

#undef PV_KEY

}  // namespace sheetfacts
