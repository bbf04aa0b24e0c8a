#pragma once
// Components made by a wizard plug-in: a new one under the small kind of the tree's
// selection, and an existing one run through the wizard again. The plug-in host runs
// the wizard; these operations store what it hands back in the component model and keep
// the tree in step.

#include "com_plug_mng.h"
#include "mfc/arrays.h"

class CWnd;

namespace memberbrowser {

class CMyTreeCtrl;

// What the wizard operations ask of the component model. The window uses the model's
// facade; tests hand in a model of their own.
class WizardComponentModel {
public:
    virtual ~WizardComponentModel() = default;
    // A new component below the small kind's node with the wizard's name, parameter text
    // and rows; its id, or a negative value when the model refuses. The model may change
    // the name to the one it gave the component.
    virtual long Create(WizardResult& result, long smallKindId) = 0;
    // The component's stored parameter text; null for an id the model does not know.
    virtual const CStringArray* StoredParameters(long id) = 0;
    // Removes the steel and bolt rows an earlier wizard run made (hand-entered rows stay).
    virtual void RemoveWizardRows(long id) = 0;
    // Adds the rows of a run and replaces the stored parameter text.
    virtual void Update(long id, WizardResult& result) = 0;
};

// The model of the loaded project.
WizardComponentModel& ProjectWizardModel();

// The value after "WIZTYPE" in a parameter text; empty when there is none.
CString StoredWizardType(const CStringArray& parameters);

struct WizardContext {
    CMyTreeCtrl& tree;
    CComPlugMng& plugs;
    WizardComponentModel& model;
    CWnd* owner;  // the frame: owner of the question box
};

// Runs the wizard of the type for the small kind at or above the tree's selection; the
// new component becomes the only selection. False when there is no small kind, the
// wizard was cancelled or the model refused.
bool NewWizardComponent(const WizardContext& context, int type);

// Runs the wizard again on a wizard-made component (its text says "CUSTOM" or
// "LIBDEFINE"); asks whether the rows of the last run go first. False when the
// component is not a wizard's or the run was cancelled.
bool EditWizardComponent(const WizardContext& context, long componentId);

}  // namespace memberbrowser
