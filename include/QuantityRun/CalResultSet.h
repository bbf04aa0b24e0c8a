#pragma once
// The rows that the calculation of one object produces: calculation items, bolts and
// steel pieces. The calculator fills them, the visual check shows them as they are,
// and when the object is stored they are written out as the fixed string groups that
// the component tree reads: 11 strings per calculation item, 11 per bolt row and 15
// per steel row, and the section pairs "SECTYPE" and "SECSIZE". The rows are plain
// records, fields in the order of the adders' arguments.

#include <memory>
#include <vector>

#include "QuantityRun_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

struct QUANTITYRUN_EXPORT CCalRowItem {
    static constexpr int kStringCount = 11;
    void AppendStrings(CStringArray& strings) const;
    // The same strings written from `out` on; returns the place after the last.
    CString* WriteStrings(CString* out) const;

    CString handle;
    CString itemName;
    CString unit;
    double value = 0;
    CString valueText;  // a formula or the value as "%.3f"
    int floorNumber = 0;
    CString attName;
    CString position;
    CString comment;
};

struct QUANTITYRUN_EXPORT CCalRowBolt {
    static constexpr int kStringCount = 11;
    // Sets the comment to the material name and rounds the length to one decimal.
    void AppendStrings(CStringArray& strings);
    CString* WriteStrings(CString* out);

    CString matName;
    int steelCode = 0;
    int boltKind = 0;
    int boltGrade = 0;
    double diameter = 0;
    double length = 0;
    int count = 0;
    CString comment;
};

struct QUANTITYRUN_EXPORT CCalRowSteel {
    static constexpr int kStringCount = 15;
    // Sets the comment to the material name.
    void AppendStrings(CStringArray& strings);
    CString* WriteStrings(CString* out);

    CString matName;
    int sectionKind = 0;  // 29 a plate, 30 a trapezoid plate
    CString sizeText;
    int steelCode = 0;
    double length = 0;
    CString lengthText;
    double unitWeight = 0;  // kg for one piece
    CString weightFormula;
    double unitArea = 0;  // m² for one piece
    CString areaFormula;
    int count = 0;
    double totalWeight = 0;
    double totalArea = 0;
    CString comment;
};

class QUANTITYRUN_EXPORT CCalResultSet {
public:
    CCalResultSet() = default;
    CCalResultSet(const CCalResultSet&) = delete;
    CCalResultSet& operator=(const CCalResultSet&) = delete;
    // The rows are given back to be written over by the next sets made on the thread.
    ~CCalResultSet();

    // The adders of item and steel rows copy the texts into the room of the row's texts (a
    // row given back by a set before keeps it); the bolt rows' adder takes its texts by value
    // and moves them into the row.
    void AddItemRow(const CString& handle, const CString& itemName, const CString& unit, double value,
                    const CString& valueText, int floorNumber, const CString& attName, const CString& position,
                    const CString& comment);
    void AddBoltRow(CString matName, int steelCode, int boltKind, int boltGrade, double diameter, double length,
                    int count, CString comment);
    // The caller passes the totals: the set does not multiply.
    void AddSteelRow(const CString& matName, int sectionKind, const CString& sizeText, int steelCode, double length,
                     const CString& lengthText, double unitWeight, const CString& weightFormula, double unitArea,
                     const CString& areaFormula, int count, double totalWeight, double totalArea,
                     const CString& comment);

    // The sums of every steel row's totals, with the formulas of the last steel row.
    void SumSteelRows(double& weight, double& area, CString& weightText, CString& areaText) const;
    void SumSteelRows(double& weight, double& area) const;

    // Appends (never empties) the section pairs of the attribute name and every row's
    // strings, each kind of row in the order added.
    bool ToStringArrays(CStringArray& pairs, CStringArray& items, CStringArray& bolts, CStringArray& steels);
    // The same with the section's type and size as the caller read them from the attributes.
    bool ToStringArrays(const CString& sectType, const CString& sectSize, CStringArray& pairs, CStringArray& items,
                        CStringArray& bolts, CStringArray& steels);
    // The same strings written over what the arrays hold, each array then holding this set's
    // strings only. A caller that hands over one object's strings after another's in the
    // same arrays keeps their texts' room: a text written over one of its length or longer
    // asks the heap for nothing.
    void WriteStringArraysOver(const CString& sectType, const CString& sectSize, CStringArray& pairs,
                               CStringArray& items, CStringArray& bolts, CStringArray& steels);

    const std::vector<std::unique_ptr<CCalRowItem>>& ItemRows() const { return items_; }
    const std::vector<std::unique_ptr<CCalRowBolt>>& BoltRows() const { return bolts_; }
    const std::vector<std::unique_ptr<CCalRowSteel>>& SteelRows() const { return steels_; }

    CString m_strAttName;

private:
    // From the arrays' ends, or over them from their starts.
    void WriteStringArrays(const CString& sectType, const CString& sectSize, CStringArray& pairs, CStringArray& items,
                           CStringArray& bolts, CStringArray& steels, bool over);

    std::vector<std::unique_ptr<CCalRowItem>> items_;
    std::vector<std::unique_ptr<CCalRowBolt>> bolts_;
    std::vector<std::unique_ptr<CCalRowSteel>> steels_;
};

// The text a weight or an area crosses to the component tree with: the shortest that
// reads back as the same double, so the tree's totals and the bills agree with the
// calculation items to the last digit.
QUANTITYRUN_EXPORT CString ExactNumberText(double value);
