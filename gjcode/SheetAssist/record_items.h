#pragma once
// The rows a query hands out, copied out of the component tree so that they carry
// their component's floor, classes, attribute name, position and handle.

#include "MemberModel/PieceCount.h"
#include "SheetAssist/FaceForRep.h"

namespace MEMBERMODEL {
class ISteelMaterial;
class IBoltMaterial;
class ICalItemRes;
}  // namespace MEMBERMODEL

namespace sheetassist {

using MEMBERMODEL::Pieces;

// The place of the tree a query node stands for.
struct PlaceTexts {
    CString floor;
    CString largeClass;
    CString smallClass;
};

// The seven texts of the component instance a row belongs to, by address: the
// instances of a component share its place and size text, and read their own names,
// positions and handles where the component's lists keep them.
struct InstanceTexts {
    const CString* floor;
    const CString* largeClass;
    const CString* smallClass;
    const CString* attName;
    const CString* position;
    const CString* sizeText;
    const CString* handle;
};

// "单根法", "构件法", "图形法"; empty for any other code.
CString MethodText(int method);

// A row reads the seven texts of its component from the item that holds it, and its
// handle from the item or accessory it belongs to, rather than keeping copies: a
// building has tens of thousands of rows. Texts a row's codes stand for are looked up
// when the row is rendered. The row classes are exported: code built elsewhere that holds
// an item's rows (its inline members, the sanitizer's type checks) names their types.
class SHEETASSIST_EXPORT CRecordBase : public IRecordItem {
public:
    // Rows are held by value and moved as their lists grow.
    CRecordBase(CRecordBase&&) noexcept = default;
    CRecordBase& operator=(CRecordBase&&) noexcept = default;

protected:
    explicit CRecordBase(const InstanceTexts& owner) : owner_(&owner) {}
    // The facts of the component instance the row belongs to.
    void GetOwnerFacts(RowFacts& out) const;
    const InstanceTexts* owner_;
};

// What a steel row of the tree holds, read once: every instance of a component bills
// the same rows.
struct SteelValues {
    explicit SteelValues(const MEMBERMODEL::ISteelMaterial& row);

    CString partName;
    int sectionKind = 0;
    CString sectionSize;
    int grade = 0;
    CString rowName;
    int count = 0;
    double length = 0;
    double weight = 0;
    double area = 0;
    int method = 0;
};

// What a bolt row of the tree holds, read once.
struct BoltValues {
    explicit BoltValues(const MEMBERMODEL::IBoltMaterial& row);

    int material = 0;
    int boltKind = 0;
    int boltGrade = 0;
    double diameter = 0;
    double length = 0;
    int count = 0;
    int method = 0;
};

class SHEETASSIST_EXPORT CSteelItem : public CRecordBase {
public:
    // values, handle and accessoryName (null for a member's own rows) outlive the row.
    CSteelItem(const InstanceTexts& owner, const SteelValues& values, const CString& handle, Pieces multiplier,
               const CString* accessoryName)
        : CRecordBase(owner),
          values_(&values),
          handle_(&handle),
          multiplier_(multiplier),
          accessoryName_(accessoryName) {}
    int GetFields(CStringArray& out) const override;
    void GetFacts(RowFacts& out) const override;

    // The weight and area of one piece; the row stands for Multiplier() pieces.
    double Weight() const { return values_->weight; }
    double Area() const { return values_->area; }
    Pieces Multiplier() const { return multiplier_; }

private:
    const SteelValues* values_;
    const CString* handle_;
    Pieces multiplier_ = 1;
    const CString* accessoryName_;
};

class SHEETASSIST_EXPORT CBoltItem : public CRecordBase {
public:
    // values and handle outlive the row.
    CBoltItem(const InstanceTexts& owner, const BoltValues& values, const CString& handle, Pieces multiplier)
        : CRecordBase(owner), values_(&values), handle_(&handle), multiplier_(multiplier) {}
    int GetFields(CStringArray& out) const override;
    void GetFacts(RowFacts& out) const override;

private:
    const BoltValues* values_;
    const CString* handle_;
    Pieces multiplier_ = 1;
};

// A calculation-item row: text 4 the item name, text 8 the handle, text 9 the formula,
// text 10 the unit. The item name and unit are read where they are kept for every row
// of that item (a building has tens of thousands of rows of a few items), the formula
// where the tree's row or the item's summary keeps it.
class SHEETASSIST_EXPORT CCalItem : public CRecordBase {
public:
    // handle, itemName, formula and unit outlive the row.
    CCalItem(const InstanceTexts& owner, const CString& handle, const CString& itemName, const CString& formula,
             const CString& unit, double quantity, Pieces multiplier);
    int GetFields(CStringArray& out) const override;
    void GetFacts(RowFacts& out) const override;

    const CString& ItemName() const { return *itemName_; }
    const CString& Formula() const { return *formula_; }
    // formula outlives the row.
    void SetFormula(const CString& formula) { formula_ = &formula; }
    // The quantity of one piece; the row stands for Multiplier() pieces.
    double Quantity() const { return quantity_; }
    void SetQuantity(double quantity) { quantity_ = quantity; }
    Pieces Multiplier() const { return multiplier_; }
    void SetMultiplier(Pieces multiplier) { multiplier_ = multiplier; }

private:
    const CString* handle_;
    const CString* itemName_;
    const CString* formula_;
    const CString* unit_;
    double quantity_ = 0;
    Pieces multiplier_ = 1;
};

}  // namespace sheetassist
