#pragma once
// The member a page of the modify panel works on: the first of the panel's selection,
// open for write while the object lives.

#include <optional>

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

    // Ends a page's change of the member (its placement set, the member updated): the
    // member keeps the change when it is still one the placement commands would make.
    // Otherwise a message box says why (an end beyond the level bound, no length, turned
    // over, equal to another member of the drawing) and the member is closed as it was
    // opened. False when the change was refused.
    bool FinishChange();
    // Refuses a change before it is made: the member is closed as it was opened and a
    // message box gives the words. Always false.
    bool Refuse(const char* why);

private:
    // Why the change is refused; null when it is not.
    const char* RefusalOfChange() const;

    PvProfiledBar* bar_ = nullptr;
    // The member's straight base line as it was opened, to tell a member turned over.
    bool straight_ = false;
    AcGePoint3d start_;
    AcGePoint3d end_;
};

// The two ends of the member's straight base line; false for a path that is no line.
bool BaseLineEnds(const PvProfiledBar& bar, AcGePoint3d& start, AcGePoint3d& end);

// The placement of a member open for write, to change it in place; the member's
// Update then rebuilds it. Null without placement.
ObjectPos* EditablePlacement(PvProfiledBar& bar);

// The changed member drawn at once.
void FlushPanelDisplay();

// A box's number as atof reads it: "abc" is 0. For texts the page has read before.
double BoxNumber(const CString& text);
// The number typed into a box (a level, or the distance of a stretch), read as the level
// bars read theirs; a text that is no number or lies beyond the level bound gets a
// message box naming the value (`what`: "标高", "偏移") and no number.
std::optional<double> TypedNumber(const CString& text, const char* what);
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
