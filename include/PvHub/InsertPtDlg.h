#pragma once
// The insertion-point bar: where a member's section sits on its path. Which of the
// nine points of the section's bounding box runs on the path (0 lower left, 1 left
// middle, 2 upper left, 3 top middle, 4 upper right, 5 right middle, 6 lower right,
// 7 bottom middle, 8 the centre point), how far it is shifted from there (mm), by
// which angle it is turned (degrees), whether it is mirrored and whether the member
// is reversed.
//
// A placement command makes one bar for its run under its record name, reads the
// values for each member it makes and hands the new members to the bar; a change in
// the bar then moves those members at once. The values stay with the record name
// until the module unloads, so a command starts with the values it last had. The
// member modify panel keeps a private record for its one member.
//
// The bar keeps the section outline it shows as geometry in window coordinates;
// nothing is painted.

#include <functional>
#include <memory>
#include <vector>

#include "PvProfiles/SectionId.h"
#include "acdb/object_id.h"
#include "aced/main_frame.h"
#include "acge/matrix3d.h"
#include "acge/point3d.h"
#include "mfc/dialog.h"

class AcDbPolyline;
enum ProfilePosState : Adesk::UInt16;

// The values of one record name.
struct InsPtSetting {
    CString m_strCmdName;  // empty for the modify panel's private record
    short m_nInsPt = -1;  // 0 to 8; -1 while none is chosen
    double m_dXOffset = 0.0;  // mm, along the section's x
    double m_dYOffset = 0.0;  // mm, along the section's y
    double m_dAngle = 0.0;  // degrees, counter-clockwise
    Adesk::UInt16 m_nState = 0;  // 2 mirrored left-right, 4 mirrored up-down, 8 reversed
};

// The records of the record names, kept until the module unloads.
class InsPtSettingList {
public:
    InsPtSettingList() = delete;
    // The record of that name (exact, case-sensitive), made when missing.
    static InsPtSetting* Find(const CString& commandName);
    // Forgets every record (the module unloads).
    static void RemoveAll();
};

// Lays the sag rods of a purlin command's members again: the bar erases the objects
// laid before, then the layout fills the list with what it lays. The bar calls the
// layout of its record name (compared without regard to case) after every change;
// a record name without one lays nothing. An empty function removes the layout.
using SagRodLayout = std::function<void(const AcDbObjectIdArray& members, AcDbObjectIdArray& laid, bool reversed)>;
void SetSagRodLayout(const CString& commandName, SagRodLayout layout);

class CInsertPtDlg : public CDialog {
public:
    enum { IDD = 200 };

    // A placement command's bar: the record of the name, made when missing.
    CInsertPtDlg(const CString& commandName, CWnd* parent);
    // The modify panel's bar, with a fresh private record.
    explicit CInsertPtDlg(CWnd* parent);
    ~CInsertPtDlg() override;

    // Creates the window hidden, owned by the host's main window, with its lower right
    // corner on the main window's, and gives the focus back to the main window.
    BOOL CreateNearFrame();
    // Creates the window hidden as a child of the panel's page parent.
    BOOL CreateInPanel(CWnd* parent);
    // Shows or hides the bar; the focus goes back to the host's main window.
    void ShowBar(bool show);

    // Sets the number only while none is chosen and n is 0 to 8.
    void SetDefaultInsPt(short n);
    short GetInsPt() const { return setting_->m_nInsPt; }
    void GetOffsets(double& x, double& y) const;
    void GetAngle(double& angle) const { angle = setting_->m_dAngle; }
    void SetAngle(double angle);
    void SetSetting(short insPt, double x, double y, double angle, Adesk::UInt16 state);
    // Clears the bits when all are set, else sets them.
    void ToggleFlags(Adesk::UInt16 mask);
    Adesk::UInt16 GetFlags() const { return setting_->m_nState; }

    // The members the bar acts on from now on; their values are applied at once. Null
    // ids (members that could not be made) are passed over.
    void AttachBars(const AcDbObjectIdArray& ids);
    // The same, each member keeping its own turn against the bar's angle: member i gets
    // the bar's angle plus turns[i] (members beyond the list get the bar's angle), so a
    // change of the angle turns every member by the same amount.
    void AttachBars(const AcDbObjectIdArray& ids, const std::vector<double>& turns);
    void AttachBar(const AcDbObjectId& id);
    const AcDbObjectIdArray& GetAttachedBars() const { return attached_; }
    // The sag rods laid for the attached members.
    const AcDbObjectIdArray& GetLaidObjects() const { return laid_; }
    // Lets go of the attached members and their sag rods; both stay in the drawing.
    void ReleaseBatch();
    // Applies one kind of change to the attached members (2, 4, 8 toggle a mirror or
    // the direction; 16 angle, 32 number, 64 X, 128 Y take the value); false for any
    // other state, and when a member refuses its new place (the members' place check:
    // its section beyond the model's bound, or where its arc cannot take it), which
    // leaves every member as it was.
    bool ApplyToBars(ProfilePosState state, double value);
    // Applies all values to the attached members and shows them.
    void ApplyAll();

    // Whether the bar keeps the keyboard focus (one of its boxes has it).
    bool KeepsFocus() const { return keepFocus_; }
    // The preview: the section's outlines and its bounding rectangle (vertices 0 to 3
    // under the radio buttons of points 2, 0, 6, 4), in window coordinates.
    const std::vector<std::unique_ptr<AcDbPolyline>>& GetPreviewOutlines() const { return outlines_; }
    const AcDbPolyline* GetBoundingOutline() const { return bounding_.get(); }

    // The sag-rod layouts' reversed flag, written by the purlin commands.
    bool m_bReversed = false;

    // The one coordinate marker of the drawing: found by type or made when missing.
    static AcDbObjectId CoordinateMarker();

    // Enter clears the focus flag and goes on to the box that has the focus.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange*) override {}
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg LRESULT OnKeepFocus(WPARAM, LPARAM);
    afx_msg void OnOffsetFocus();
    afx_msg void OnAngleFocus();
    afx_msg void OnXOffsetLeft();
    afx_msg void OnYOffsetLeft();
    afx_msg void OnAngleLeft();
    afx_msg void OnInsPt(UINT id);
    afx_msg void OnReverse();
    afx_msg void OnMirrorUpDown();
    afx_msg void OnMirrorLeftRight();
    afx_msg void OnTurnLeft();
    afx_msg void OnTurnRight();

    DECLARE_MESSAGE_MAP()

private:
    // Creates the window from the template with the style.
    BOOL CreateBar(CWnd* parent, DWORD style);
    void SelectInsPtButton();
    void ShowFlagsPressed();
    // After a change: the marker drawn again and the display brought up to date.
    void RefreshDrawing();
    void MirrorPreview(double normalAngle);
    void TurnBy(int quarter);
    // Toggles the flag (a mirror or the direction) on the attached members and in the
    // setting, the button showing it; false (nothing toggled) when a member refuses.
    bool ToggleBars(UINT button, ProfilePosState flag);

    // Preview geometry.
    void RebuildPreview();
    void TransformPreview(const AcGeMatrix3d& xform);
    AcGePoint3d FrameCentre() const;
    void PlaceButtons();

    InsPtSetting* setting_;
    bool ownsSetting_;
    bool creating_ = false;  // while the window is made: its focus events are not the user's
    bool keepFocus_ = false;
    AcDbObjectIdArray attached_;
    AcDbObjectIdArray laid_;
    std::vector<double> turns_;  // each attached member's angle against the bar's
    PvSecTypeID previewType_;
    std::vector<std::unique_ptr<AcDbPolyline>> outlines_;
    std::unique_ptr<AcDbPolyline> bounding_;
};
