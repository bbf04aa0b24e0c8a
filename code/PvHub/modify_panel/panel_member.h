#pragma once
// The member a page of the modify panel works on: the first of the panel's selection,
// open for write while the object lives.

#include "PvEntities/ProfiledBar.h"
#include "mfc/controls.h"
#include "acdb/object_id.h"

namespace pvhub {

class PanelMember {
public:
    explicit PanelMember(const AcDbObjectIdArray& selection);
    ~PanelMember() { Close(); }
    PanelMember(const PanelMember&) = delete;
    PanelMember& operator=(const PanelMember&) = delete;

    // False when the selection is empty or the member does not open (a locked layer).
    explicit operator bool() const { return bar_ != nullptr; }
    PvProfiledBar* operator->() const { return bar_; }
    PvProfiledBar& operator*() const { return *bar_; }
    void Close();

private:
    PvProfiledBar* bar_ = nullptr;
};

// The two ends of the member's straight base line; false for a path that is no line.
bool BaseLineEnds(const PvProfiledBar& bar, AcGePoint3d& start, AcGePoint3d& end);

// The placement of a member open for write, to change it in place; the member's
// Update then rebuilds it. Null without placement.
ObjectPos* EditablePlacement(PvProfiledBar& bar);

// The changed member drawn at once.
void FlushPanelDisplay();

// A box's number as atof reads it: "abc" is 0.
double BoxNumber(const CString& text);
// The text of the item chosen in the box; empty when none is.
CString ChosenText(CComboBox* box);

// Sets the flag for the life of the scope: the focus moves a page makes while it is
// created are not the user's.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace pvhub
