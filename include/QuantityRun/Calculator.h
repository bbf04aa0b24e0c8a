#pragma once
// The calculator of one member or connection node: made for the object, `Calculate`d
// once, then deleted. It reads the object's identifying texts, loads the calculation
// items the rule store lists for the object's kind, lets the subclass add its steel and
// bolt rows, evaluates each switched-on item (1 weight, 2 surface area, 3 coating area)
// into a calculation-item row and, in calculation mode, stores the object's graphic
// component in the component tree.
//
// Modes: 0 calculation (results stored, locked objects skipped, failures logged);
// 1 check (nothing stored or logged, locked objects calculated too). Both give rows for
// the switched-on items only: a check shows what a calculation would store.

#include <memory>
#include <vector>

#include "QuantityRun/CalObjectInfo.h"
#include "QuantityRun/CalResultSet.h"
#include "QuantityRun_export.h"
#include "acdb/object_id.h"
#include "mfc/cstring.h"

class AcDbCurve;
class PvProfiledBar;
class PvSteelData;
class PvSteelSec;

// The code of a steel grade name ("Q345" gives 3); 6, other material, for any other text.
QUANTITYRUN_EXPORT int SteelGradeCodeOf(const CString& material);

// The kinds of calculation item a rule record gives; any other kind makes no row.
enum CalItemKind : int { kItemWeight = 1, kItemSurfaceArea = 2, kItemCoatingArea = 3 };

// One calculation item of the object's kind, copied from the rule store's record.
struct QUANTITYRUN_EXPORT CCalRuleItem {
    CString name;
    int kind = 0;  // a CalItemKind, as the rule store holds it
    CString rule;
    CString unit;
    bool enabled = true;
};

// The calculation items of a kind, in the order its rules list them.
QUANTITYRUN_EXPORT std::vector<CCalRuleItem> CalRuleItemsOfKind(const CString& kindPath);

// The kind path of an object's attribute index ("钢结构\柱\钢柱"): the system tree's
// name path of the index without its first component, the tree's root.
QUANTITYRUN_EXPORT CString KindPathOf(const CString& indexPath);

class QUANTITYRUN_EXPORT CCalculator {
public:
    static constexpr int kModeCalculate = 0;
    static constexpr int kModeCheck = 1;

    CCalculator(const AcDbObjectId& id, int mode);
    virtual ~CCalculator();
    CCalculator(const CCalculator&) = delete;
    CCalculator& operator=(const CCalculator&) = delete;

    // False for a locked object in calculation mode (nothing calculated, stored or
    // logged); otherwise `RunAndStore`. The id list is emptied.
    virtual bool Calculate(AcDbObjectIdArray& ids);

    virtual AcDbObjectIdArray GetIdList() const { return m_ids; }
    // 16 for an empty list (the held list is emptied), else 0.
    virtual int SetIdList(const AcDbObjectIdArray& ids);
    virtual int GetTag() const { return m_nTag; }
    virtual int SetTag(int tag);

    // The sums of the steel rows. The text is the steel row's formula when the object
    // was booked as one catalogue row, else the sum as "%.3f".
    virtual bool CalWeight();
    virtual bool CalSurfaceArea();
    virtual bool CalCoatingArea() = 0;

    // The steel and bolt rows, then one row per switched-on item.
    virtual bool RunItems();
    // Divides the split value by the count and writes "(<text>)/<count>"; false, nothing
    // changed, for a count of -1, 0 or 1.
    virtual bool DivideByCount(int count);
    // Fills the information record and the items; false when the object is no steel entity.
    virtual bool LoadRules();
    virtual bool HasRules() { return LoadRules(); }
    virtual bool ItemToRow(const CCalRuleItem* item);
    virtual bool FinishItems() { return true; }
    virtual bool PrepareParts() { return true; }
    virtual bool PrepareBolts() { return true; }
    // Calculates and, in calculation mode, files the object's component; false when
    // the object has no rules or its component could not be filed (logged).
    virtual bool RunAndStore(AcDbObjectIdArray& ids);

    CString GetAttName() const { return m_info.m_strAttName; }
    CString GetPosition() const { return m_info.m_strPosition; }
    const CCalObjectInfo& Info() const { return m_info; }
    const CCalResultSet& Result() const { return m_result; }
    int Mode() const { return m_nMode; }

    // One steel row from the catalogue's weight and area per metre over the length
    // (rounded to one decimal first). False, nothing added, for no section or a welded
    // section that is to be split into its plates. A size without weight or area per
    // metre gets 0 and, in calculation mode, a log line and the missed-calculation flag.
    bool AddCatalogueSteelRow(const PvSteelSec* section, double length, int steelCode, const CString& matName);
    // Whether AddCatalogueSteelRow books the section in one row (not split into plates).
    static bool BooksCatalogueRow(const PvSteelSec& section);

    // The steel rows of a bar, measured on its solid: one catalogue row when the section
    // may be booked so, else one row per welded plate (a tapered web as one trapezoid
    // when the project books it so). Without a code or name the object's material and an
    // empty name are used. False, with the reason logged, when no row could be made.
    // `midCurve`, when given, is the bar's centre line as the caller already has it.
    bool AddBarSteelRows(const PvProfiledBar* bar, const int* steelCode, const CString* matName,
                         const AcDbCurve* midCurve = nullptr);
    // The same for a section over a length, measured from the section's sizes (link bars
    // that a node lists without an entity). A web row already made stays on a later failure.
    bool AddSectionSteelRows(const PvSteelSec* section, double length, const int* steelCode, const CString* matName);

    // The row of one rectangular plate: sizes rounded to one decimal, weight at 7.85e-6
    // kg/mm³ with its formula, the given surface in mm².
    bool AddPlateRow(double length, double width, double thickness, double surface, int steelCode, const CString& name);
    // The row of a tapered web as a trapezoid of the parallel widths h1 and h2, named
    // name + "腹板"; its weight is taken from the sizes before rounding.
    bool AddWebTrapezoidRow(double h1, double h2, double length, double thickness, double surface, int steelCode,
                            const CString& name);
    // The steel grade code of the object's attribute "Material" (cut at a "$").
    int ObjectSteelGrade() const;

    // The object's attributes its rows and component take, read in one look-up after the
    // rules are loaded, with the steel grade code of its material.
    struct ObjectAttributes {
        CString material;
        CString sectType;
        CString sectSize;
        int steelGrade = 0;
    };
    const ObjectAttributes& Attributes() const;

protected:
    // The floor the object is billed on, and its grid position and heights as its
    // information record shows them.
    virtual void ReadPlace(const PvSteelData& entity, CString& floor, CString& position);
    // The handle of the member whose component files this object's (a node's father by
    // the node rules); empty for none.
    virtual CString FatherHandle() const;
    // A log line for this object (calculation mode only).
    void LogProblem(const CString& message) const;
    // A plate measured as 0: told on the command line, and logged as LogProblem.
    void ReportPlateProblem(const CString& message) const;
    // The given code, else the object's steel grade.
    int SteelCodeOr(const int* steelCode) const { return steelCode ? *steelCode : ObjectSteelGrade(); }
    const AcDbObjectId& ObjectId() const { return m_id; }

    AcDbObjectIdArray m_ids;
    int m_nTag = 0;
    int m_nMode;
    CCalObjectInfo m_info;
    int m_nFloorNumber = 0;  // the number the floor's name starts with, read with it
    CString m_strSplitText;
    double m_dSplitValue = 0;
    // The items of the object's kind, shared by the objects of the kind while the rules
    // are unchanged; null before the rules are loaded.
    std::shared_ptr<const std::vector<CCalRuleItem>> m_items;
    CString m_strAttIndex;
    const CCalRuleItem* m_pCurItem = nullptr;
    CCalResultSet m_result;
    double m_dValue = 0;
    CString m_strValueText;
    CString m_strErrorText;
    bool m_bFormulaText = false;

private:
    bool SumToValue(bool weight);
    // The catalogue row of a section known to be booked so.
    void AppendCatalogueRow(const PvSteelSec& section, double length, int steelCode, const CString& matName);

    AcDbObjectId m_id;
    bool m_bHasEntity = false;  // the object opened as a steel entity
    // Read when first asked for; shared with the run's other objects of the item.
    mutable std::shared_ptr<const ObjectAttributes> m_attributes;
};
