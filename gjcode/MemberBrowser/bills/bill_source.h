#pragma once
// What the bills read of the loaded component model and the project's defaults. The
// window reads the model through the component facade; tests hand in small fixtures.

#include <vector>

#include "MemberModel/FaceUser.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace memberbrowser::bills {

// Texts a component of a bill selection list: floor, large kind, small kind, name,
// id, piece multiplier.
inline constexpr int kSelectionTextsPerComponent = 6;

class IBillSource {
public:
    virtual ~IBillSource() = default;

    virtual bool IsGraphic(long id) const = 0;
    virtual bool HasAccessories(long id) const = 0;
    // Both answers for many components at once (the loaded model walks its tree once,
    // where each single question is a search of the whole tree); by default asked one
    // by one. hasAccessories is asked of graphic components only.
    struct Kind {
        bool graphic = false;
        bool hasAccessories = false;
    };
    virtual std::vector<Kind> KindsOf(const std::vector<long>& ids) const;
    // Positions as the bills count instances (one per drawing object of a graphic component).
    virtual void InstancePositions(long id, CStringArray& out) const = 0;
    // The component's own positions.
    virtual void OwnPositions(long id, CStringArray& out) const = 0;
    // One handle per instance position, and every handle the component holds.
    virtual void InstanceHandles(long id, CStringArray& out) const = 0;
    virtual void AllHandles(long id, CStringArray& out) const = 0;
    // Pairs of (row count in texts, attribute path) of a graphic component.
    virtual void AttributeGroups(long id, CStringArray& out) const = 0;
    // The steel rows of a graphic component, 15 texts a row, and its bolt rows, 11 texts
    // a row; each with its accessories' rows, whether or not the grids show them.
    virtual void GraphicSteelRows(long id, CStringArray& out) const = 0;
    virtual void GraphicBoltRows(long id, CStringArray& out) const = 0;
    // The grid rows of a hand-entered component: steel 13 texts a row, bolts 9.
    virtual void GridRows(long id, PVComType kind, CStringArray& out) const = 0;
    // Weight, area and their formulas, of one piece. The formulas are told whether the
    // component is graphic: the caller knows it, and the model's answer is a search of
    // the whole tree.
    virtual double SingleWeight(long id) const = 0;
    virtual double SingleArea(long id) const = 0;
    virtual CString WeightFormula(long id, bool graphic) const = 0;
    virtual CString AreaFormula(long id, bool graphic) const = 0;
    // The pieces of a hand-entered component or a component folder.
    virtual int PieceCount(long id) const = 0;

    // The project's material for a component kind, for rows whose grade is "OtherMat".
    virtual CString ProjectMaterial(const CString& kindName) const = 0;
    virtual void ProjectBoltDefaults(CString& boltKind, CString& boltGrade) const = 0;
};

// The loaded component model and the open project.
const IBillSource& LoadedModel();

}  // namespace memberbrowser::bills
