#pragma once
// The grid rows of a component: steel, bolt and calculation-item rows. Each row
// carries a source tag in its supplement record: -1 new, 0 made or edited in the
// grid, 2 made by the quantity calculation.

#include <memory>

#include "node_base.h"
#include "row_extras.h"
#include "shared_text.h"

class CArchive;

// The supplement record every row embeds. Its text and list go to the file and come back
// from it with the row, but nothing of ours sets them: they are held apart, and only
// when a file gives them, so that the tens of thousands of rows a run copies carry two
// empty fields less each.
struct CAssis {
    LONG tag = -1;
    bool flag = false;
    LONG number = 0;

    CAssis() = default;
    CAssis(const CAssis& other);
    CAssis& operator=(const CAssis& other);
    const CString& Text() const;
    const CStringArray& Texts() const;
    void Serialize(CArchive& ar);

private:
    struct Kept {
        CString text;
        CStringArray texts;
    };
    // Null while both are empty; a copy has one of its own.
    std::unique_ptr<Kept> kept_;
};

// The value of the first pair (key, value) of the list whose key is key.
CString FindExtraValue(const CString& key, const CStringArray& list);
int SteelGradeCodeFromName(const CString& name);
int BoltKindCodeFromName(const CString& name);
int BoltGradeCodeFromName(const CString& name);
// A bolt diameter written as a number ("20") or as the wizards' rules name it ("M20").
double BoltDiameterFromText(const CString& text);
int KindCodeFromName(const CString& name);
CString KindNameFromCode(int code);

// What the rows share: the extras, the supplement record and the tag. The extras are
// shared with the row's copies and with rows made alike (RowExtras).
class CRowBase : public CPvStlbarBase {
public:
    bool SetTag(int tag) override;
    bool GetTag(int& tag) const override;
    int RowTag() const { return assis_.tag; }
    const CStringArray& Extras() const { return extras_.Texts(); }
    // IsSameData without asking that both rows stand in a component: a row made from a
    // calculator's texts only to be compared with a component's stands nowhere.
    virtual bool SameValues(const CPvStlbarBase&) const { return false; }

protected:
    CRowBase() = default;
    CRowBase(int kind, const CString& name, int count, RowExtras extras);
    CRowBase(const CRowBase& source, bool sameIdentity);
    void SerializeTail(CArchive& ar);
    bool SameExtras(const CRowBase& other) const;
    // Whether the extras are the count texts of t from at.
    bool SameExtrasAt(const CStringArray& t, INT_PTR at, INT_PTR count) const;
    // Tags the row as edited in the grid and stores value when it differs.
    template <class T>
    bool ChangeField(T& field, const T& value) {
        if (field == value) return false;
        assis_.tag = 0;
        field = value;
        return true;
    }
    // A number typed into a cell; a text whose value is not finite ("nan", "inf",
    // "1e999") changes nothing, so a row never holds a number its file cannot carry.
    bool ChangeNumber(double& field, const CString& text);
    // A length below 0, or a count outside 0..kMostCounted, changes nothing: it would
    // carry negative weights into every bill.
    bool ChangeLength(double& field, const CString& text);
    bool ChangeCount(LONG& field, const CString& text);

    RowExtras extras_;
    CAssis assis_;
};

class CSteelMaterial final : public CRowBase, public MEMBERMODEL::ISteelMaterial {
    DECLARE_SERIAL(CSteelMaterial)
public:
    // A tree holds thousands and a run makes and frees as many: they share the slabs of
    // a pool instead of each being sought in the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* row, std::size_t size);
    CSteelMaterial();
    CSteelMaterial(int secType, const CString& secSize, int material, double length, const CString& formula,
                   double singleWeight, double singleArea, int count, double totalWeight, double totalArea,
                   const CString& name, const CStringArray* extras);
    CSteelMaterial(int secType, const CString& secSize, int material, double length, const CString& formula,
                   double singleWeight, double singleArea, int count, double totalWeight, double totalArea,
                   const CString& name, RowExtras extras);
    CSteelMaterial(const CSteelMaterial& source, bool sameIdentity);
    // The profiled-sheet preset of the grid.
    static CSteelMaterial* NewSheetPreset();

    void Serialize(CArchive& ar) override;
    CPvStlbarBase* Clone(bool sameIdentity, bool withChildren) const override;
    void Recalculate() override;
    double GetSingleWeight() const override { return singleWeight_; }
    double GetSingleArea() const override { return singleArea_; }
    void AppendRowTexts(int kind, CStringArray* out) const override;
    bool IsSameData(const CPvStlbarBase& other) const override;
    bool SameValues(const CPvStlbarBase& other) const override;
    // How many of a calculator's texts make one row; whether the row made from t at at
    // would be SameValues with this one (a later run asks it of each merged sibling's
    // rows instead of making the row only to free it).
    static constexpr INT_PTR kTexts = 15;
    bool SameAsTexts(const CStringArray& t, INT_PTR at) const;
    bool GridChange(int column, const CString& value) override;
    CString GetColumnText(int index) const;
    std::optional<MEMBERMODEL::Pieces> CountOutOfRange() const override;

    int GetSecType() const override { return secType_; }
    CString GetSecSize() const override { return secSize_; }
    int GetMaterial() const override { return material_; }
    CString GetRemark() const override { return name_; }
    int GetNum() const override { return count_; }
    double GetLength() const override { return length_; }
    double GetTotalWeight() const override { return count_ * GetSingleWeight(); }
    double GetTotalArea() const override { return count_ * GetSingleArea(); }
    int GetSourceTag() const override { return assis_.tag; }
    CString* GetExtraValue(CString* out, int index) const override;

private:
    LONG secType_ = 0;
    CString secSize_;
    LONG material_ = 6;
    double length_ = 0;
    CString formula_;
    double singleWeight_ = 0;
    double singleArea_ = 0;
    LONG number_ = 0;
    double totalWeight_ = 0;
    double totalArea_ = 0;
};

class CBoltMaterial final : public CRowBase, public MEMBERMODEL::IBoltMaterial {
    DECLARE_SERIAL(CBoltMaterial)
public:
    // A tree holds thousands and a run makes and frees as many: they share the slabs of
    // a pool instead of each being sought in the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* row, std::size_t size);
    CBoltMaterial();
    CBoltMaterial(int material, int boltType, int boltGrade, double diameter, double length, int number,
                  const CString& name, const CStringArray* extras);
    CBoltMaterial(int material, int boltType, int boltGrade, double diameter, double length, int number,
                  const CString& name, RowExtras extras);
    CBoltMaterial(const CBoltMaterial& source, bool sameIdentity);

    void Serialize(CArchive& ar) override;
    CPvStlbarBase* Clone(bool sameIdentity, bool withChildren) const override;
    void AppendRowTexts(int kind, CStringArray* out) const override;
    bool IsSameData(const CPvStlbarBase& other) const override;
    bool SameValues(const CPvStlbarBase& other) const override;
    // How many of a calculator's texts make one row; whether the row made from t at at
    // would be SameValues with this one (a later run asks it of each merged sibling's
    // rows instead of making the row only to free it).
    static constexpr INT_PTR kTexts = 11;
    bool SameAsTexts(const CStringArray& t, INT_PTR at) const;
    bool GridChange(int column, const CString& value) override;
    CString GetColumnText(int index) const;
    std::optional<MEMBERMODEL::Pieces> CountOutOfRange() const override;

    int GetMaterial() const override { return material_; }
    int GetBoltType() const override { return boltType_; }
    int GetBoltGrade() const override { return boltGrade_; }
    double GetDiameter() const override { return diameter_; }
    double GetLength() const override { return length_; }
    int GetNum() const override { return number_; }
    int GetSourceTag() const override { return assis_.tag; }
    CString* GetExtraValue(CString* out, int index) const override;

private:
    LONG material_ = 6;
    LONG boltType_ = 6;
    LONG boltGrade_ = 9;
    double diameter_ = 20.0;
    double length_ = 0;
    LONG number_ = 0;
};

class CCalItemRes final : public CRowBase, public MEMBERMODEL::ICalItemRes {
    DECLARE_SERIAL(CCalItemRes)
public:
    // A tree holds thousands and a run makes and frees as many: they share the slabs of
    // a pool instead of each being sought in the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* row, std::size_t size);
    CCalItemRes();
    CCalItemRes(const CString& handle, const CString& calcItem, const CString& unit, double quantity,
                const CString& formula, int floorNo, SharedText attPath, const CString& position, const CString& name,
                RowExtras extras);
    CCalItemRes(const CCalItemRes& source, bool sameIdentity);

    void Serialize(CArchive& ar) override;
    CPvStlbarBase* Clone(bool sameIdentity, bool withChildren) const override;
    bool IsSameData(const CPvStlbarBase& other) const override;
    bool SameValues(const CPvStlbarBase& other) const override;
    // Whether the row made from t at at (CComBase::kCalcItemTexts of them) would be
    // SameValues with this one.
    bool SameAsTexts(const CStringArray& t, INT_PTR at) const;
    CString GetAttNameText() const override;
    CString GetPosition() const;
    int GetFloorNo() const;
    CString GetColumnText(int index) const;

    CString GetCalItem() const override { return calcItem_; }
    CString GetFormula() const override { return formula_; }
    CString GetUnit() const override { return unit_; }
    double GetQuantity() const override { return quantity_; }
    CString* GetExtraValue(CString* out, int index) const override;

private:
    int FloorNoOrKept() const;
    SharedText PathText() const;

    CString handle_;
    CString calcItem_;
    CString unit_;
    double quantity_ = 0;
    CString formula_;
    LONG floorNo_ = 0;
    // The kind's path, shared with the component's and with the other items of the kind.
    SharedText attPath_;
    CString position_;
};
