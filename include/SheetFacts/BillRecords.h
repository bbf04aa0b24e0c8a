#pragma once
// The records of the four bills. A report program reads them in array order; the
// bill data keeps them in report order (see BillOrder.h).

#include "SheetFacts_export.h"
#include "mfc/object.h"
#include "mfc/cstring.h"
#include "SheetFacts/BillText.h"

// Physical quantity summary: one calculation item of one component instance.
class SHEETFACTS_EXPORT CRecord_SWL : public CObject {
public:
    CBillText m_strFloor;  // floor name followed by "层"
    CBillText m_strLargeClass;
    CBillText m_strSmallClass;
    CBillText m_strUnit;
    CBillText m_strQuantity;  // "%.3f"
    CBillText m_strFormula;
    CBillText m_strAttName;  // last part of the component's attribute name
    CBillText m_strPosition;
    CBillText m_strItemName;  // "重量", "外表面积", "外露面积" ...
    CString m_strHandles;  // handle texts joined by "$"
    int m_nCount = 1;  // records merged into this one; 0 once merged away
};

// Steel classification summary: the weight of one steel kind, size and grade.
class SHEETFACTS_EXPORT CRecord_GCHZ : public CObject {
public:
    CString m_strName;  // section kind name
    CString m_strSize;  // section size
    CString m_strMaterial;
    CString m_strUnit;  // "kg"
    CString m_strQuantity;  // "%.3f" of m_dQuantity
    double m_dQuantity = 0;  // the exact sum, so that merging never adds rounded texts
};

// Component material detail: one steel row of one component instance.
class SHEETFACTS_EXPORT CRecord_GJCL : public CObject {
public:
    CBillText m_strFloor;
    CBillText m_strLargeClass;
    CBillText m_strSmallClass;
    CBillText m_strAttName;
    CBillText m_strPosition;
    CString m_strHandles;
    CBillText m_strPartName;  // part name, or the section kind name
    CBillText m_strMaterial;
    CBillText m_strSize;  // section size
    CBillText m_strComSize;
    CBillText m_strLength;  // "%.3f"
    CBillText m_strWeight;  // "%.3f"
    CBillText m_strArea;  // "%.3f"
    int m_nCount = 1;
    bool m_bSinglePiece = false;  // booked neither by the component nor by the graphic method;
        // in the component manager's bills: the main-part mark
    CString m_strRemark;  // the handle of the part itself (an accessory's own for its parts)
};

// Bolt and nut statistics: one bolt row of one component instance.
class SHEETFACTS_EXPORT CRecord_LSLM : public CObject {
public:
    CBillText m_strFloor;
    CBillText m_strLargeClass;
    CBillText m_strSmallClass;
    CBillText m_strAttName;
    CBillText m_strPosition;
    CBillText m_strDiameter;  // "M20"
    CBillText m_strLength;  // whole millimetres
    CBillText m_strBoltKind;
    CBillText m_strBoltGrade;
    CBillText m_strMaterial;
    CBillText m_strUnit;  // "套"
    CString m_strQuantity;
};
