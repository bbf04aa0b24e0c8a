#pragma once
// One calculation run: loads the project's component tree, removes the components of
// what is about to be recalculated, calculates every chosen object under its guard,
// merges equal components and writes the result file. The range (all floors with
// ticked kinds, or picked objects) comes out of the calculation dialog.

#include <memory>

#include "QuantityRun/ObjectIdTable.h"
#include "acdb/object_id.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CCalQuantityDlg;
class PvProInterface;

class CCalRun {
public:
    CCalRun();
    virtual ~CCalRun();
    CCalRun(const CCalRun&) = delete;
    CCalRun& operator=(const CCalRun&) = delete;

    void SetDialog(CCalQuantityDlg* dialog) { m_pDlg = dialog; }
    void Run();
    // The line the completion dialog ends with: "计算完成！", or that nothing was
    // calculated or the results were not saved (a message said why).
    const CString& OutcomeLine() const { return m_outcome; }

    void CalculateObject(const AcDbObjectId& id);
    void CalculateKind(const CString& kindPath);

private:
    void RunInGuard();
    void WriteResults();
    // Whether the user asked to break (polled once); a break ends the run, which then
    // puts the tree back as it found it and writes nothing.
    bool BreakAsked();
    // The results of objects the drawing no longer holds go, in every range: a member
    // recalculated would otherwise file its erased nodes under its new result again.
    void DropResultsOfErasedObjects();
    bool LoadResultTree();
    // Whether an object of the run's range may book a coating area.
    bool MayBookCoating() const;
    void RunSelected();
    void RunAllFloors();
    // The kind's objects, with their handle texts when the caller has them (null: worked out).
    void CalculateKind(const CString& kindPath, const AcDbObjectIdArray& ids, const CString* handles);
    void RecalculateObject(const AcDbObjectId& id, const CString& handle);
    // The nodes of a member just calculated that hold no result yet, and that the run
    // does not calculate itself, calculated after it.
    void CalculateNewNodes(const AcDbObjectIdArray& nodes);
    // The object (its handle; whether it opened, and its kind and lock when it did)
    // calculated; a locked object is left as it is.
    void CalculateObject(const CString& handle, bool opened, int kind, bool locked, const AcDbObjectId& id);

    // Says which kinds of the run (ticked, or of picked objects) lost every object they
    // had; false when none did.
    bool SayLostKinds() const;

    // The objects of the kind being calculated that were calculated, and those of them
    // that stored no component (no calculator, a fault, a component that could not be
    // filed). A kind all of whose objects failed is lost, whatever the run's range: its
    // results are not written.
    struct KindTally {
        int calculated = 0;
        int failed = 0;
        bool Lost() const { return calculated > 0 && failed == calculated; }
    };
    KindTally m_tally;
    CStringArray m_lostKinds;
    std::unique_ptr<PvProInterface> m_pProgress;
    CCalQuantityDlg* m_pDlg = nullptr;
    CString m_outcome = "计算完成！";
    bool m_broken = false;
    // The objects the run calculates (their ids), and the nodes calculated with their members.
    quantityrun::ObjectIdSet m_inRun;
};
