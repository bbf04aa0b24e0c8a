#pragma once
// Components: the nodes that carry rows. A hand-entered component is typed by the
// user or a wizard; a graphic component is the computed result of drawing entities,
// one instance group per entity it stands for.

#include <memory>
#include <vector>

#include "node_base.h"

class CComBase : public CComposite, public MEMBERMODEL::IComponent {
    DECLARE_SERIAL(CComBase)
public:
    CComBase() = default;
    CComBase(int kind, const CString& name);
    CComBase(const CComBase& source, bool sameIdentity, bool withChildren);

    void Serialize(CArchive& ar) override;
    CStringArray* GetPicAry() override { return &picTexts_; }
    void AddRows(CStringArray* steel, CStringArray* bolt, CStringArray* calc, int tag) override;
    virtual void AddSteelRowsFromTexts(CStringArray*, int) {}
    virtual void AddBoltRowsFromTexts(CStringArray*, int) {}
    // False when the component keeps no calculation items of its own.
    virtual bool AddCalcRowsFromTexts(CStringArray*, int) { return false; }
    bool MoveChildUp(CPvStlbarBase* child) override;
    bool MoveChildDown(CPvStlbarBase* child) override;
    CString* GetFloorGUID(CString* out) const override;
    CString GetAttNameText() const override { return GetAttName(); }
    // Rows by kind: steel, bolt, calculation items, then the other children.
    void GroupRowsByKind();
    // Makes a row from texts in the given fixed-size groups (the rest ignored).
    void AddCalcRowsOfGroups(const CStringArray& texts, int tag);
    // The calculation item of the group of texts at i (kCalcItemTexts texts).
    static CPvStlbarBase* CalcItemAt(const CStringArray& texts, INT_PTR i);
    static constexpr INT_PTR kCalcItemTexts = 11;

    // ---- IComponent ----
    bool IsGraphic() const override { return kind_ == PV_PICCOM; }
    void GetPicPosition(CStringArray* out) const override;
    CString GetPosition() const override { return CString(); }
    CString GetFloorGUIDText() const override;
    void AppendAttName(CStringArray* out) const override;
    CString GetAttName() const override { return CString(); }
    void GetPicHandle(CStringArray* out) const override;
    CString GetHandle() const override { return CString(); }
    CString* GetPicText(CString* out, int) const override;
    int GetPieceCount() const override { return 1; }
    int GetAccCount() const override { return 0; }
    void GetPicPosition1(CStringArray* out) const override { GetPicPosition(out); }
    void GetInstanceCounts(CUIntArray* out) const override;

protected:
    void AddRow(CPvStlbarBase* row, int tag);

    CStringArray picTexts_;
};

class CComponentType : public CComBase {
    DECLARE_SERIAL(CComponentType)
public:
    CComponentType() = default;
    CComponentType(const CString& name, const CStringArray* picTexts, const CStringArray* wizardTexts2);
    CComponentType(const CComponentType& source, bool sameIdentity, bool withChildren);

    void Serialize(CArchive& ar) override;
    CPvStlbarBase* Clone(bool sameIdentity, bool withChildren) const override;
    // Six texts a row: kind name, size, length, grade name, count, remark.
    void AddSteelRowsFromTexts(CStringArray* texts, int tag) override;
    // Six texts a row: bolt kind name, grade name, diameter, length, number, remark.
    void AddBoltRowsFromTexts(CStringArray* texts, int tag) override;
    // Eleven texts a row, as the calculation hands items over.
    bool AddCalcRowsFromTexts(CStringArray* texts, int tag) override;
    CString GetAttName() const override { return name_; }
    CString GetPosition() const override { return "构件法"; }

private:
    CStringArray wizardTexts1_;
    CStringArray wizardTexts2_;
};
