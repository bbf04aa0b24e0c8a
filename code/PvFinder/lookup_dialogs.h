#pragma once
// The result windows of a reverse lookup: the first member's name, how many of the
// members are shown, its kind; the first button returns to where the lookup came
// from. Both are modeless, remove the members' highlight when a button closes them,
// and are destroyed (and freed) when closed, or when the drawing of their members goes.
#include "acdb/database_reactor.h"
#include "acdb/object_id.h"
#include "adui/AdUiDockControlBar.h"
#include "mfc/arrays.h"
#include "mfc/dialog.h"
#include "mfc/list_ctrl.h"

namespace pvfinder {

constexpr UINT kFanChaDialog = 200;
constexpr UINT kRearchDialog = 201;
constexpr UINT kResultList = 200;

// Watches the drawing a window's members belong to: when it goes (the project closed,
// another drawing opened, the host ending) the window goes with it, so that its ids
// never name objects that are gone.
class DrawingWatch : public AcDbDatabaseReactor {
public:
    DrawingWatch(CWnd& window, const AcDbObjectIdArray& ids);
    ~DrawingWatch() override;
    DrawingWatch(const DrawingWatch&) = delete;
    DrawingWatch& operator=(const DrawingWatch&) = delete;
    void goodbye(const AcDbDatabase* db) override;

private:
    CWnd& window_;
    const AcDbDatabase* database_ = nullptr;
};

// What both result windows do; Base is the dialog class each derives from.
template <class Base>
class LookupResultDlg : public Base {
public:
    LookupResultDlg(UINT templateId, const CStringArray& lookup, const AcDbObjectIdArray& ids)
        : Base(templateId, nullptr), m_drawing(*this, ids) {
        m_lookup.Copy(lookup);
        m_ids = ids;
    }

    CListCtrl m_list;
    CStringArray m_lookup;
    AcDbObjectIdArray m_ids;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override { delete this; }
    // The way back to where the lookup came from.
    virtual void Return() = 0;

private:
    DrawingWatch m_drawing;
};

class CFanChaDlg : public LookupResultDlg<CAcUiDialog> {
public:
    static constexpr UINT IDD = kFanChaDialog;
    CFanChaDlg(const CStringArray& lookup, const AcDbObjectIdArray& ids)
        : LookupResultDlg(kFanChaDialog, lookup, ids) {}

protected:
    void Return() override;
};

class CRearchDlg : public LookupResultDlg<CDialog> {
public:
    static constexpr UINT IDD = kRearchDialog;
    CRearchDlg(const CStringArray& lookup, const AcDbObjectIdArray& ids)
        : LookupResultDlg(kRearchDialog, lookup, ids) {}

protected:
    void Return() override;
};

// Removes the highlight of every member that opens.
void UnhighlightAll(const AcDbObjectIdArray& ids);

}  // namespace pvfinder
