#pragma once
// Interactive selection of steel members on the command line: single picks and
// windows, add and remove modes (keywords A, R), members of the first member's
// system and kind, narrowed to its name with S (F back), filters by kind, detail,
// speciality and class, and a maximum count. The status line shows the count while
// it runs and gets its text back when the object is destroyed.
#include "PvAttribStore/ObjectKind.h"
#include "PvBaseTools_export.h"
#include "acdb/extents.h"
#include "acdb/object_id.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class PVBASETOOLS_EXPORT SpecialSelect {
public:
    SpecialSelect(int kind = -1, const AcDbExtents* extents = nullptr, double tolerance = 0.0, int maximum = 0);
    ~SpecialSelect();
    SpecialSelect(const SpecialSelect&) = delete;
    SpecialSelect& operator=(const SpecialSelect&) = delete;

    // Style bits: 0x2 error prompt in a box, 0x10 detail list decides the system,
    // 0x20 no windows, 0x40 no member filter, 0x80 no add/remove switching, 0x100 same
    // class, 0x200 same attribute name.
    void SetSelStyle(long style) { style_ = style; }
    long GetSelStyle() const { return style_; }
    void SetSelMaxNo(int maximum) { maximum_ = maximum; }
    bool SetExtents(const AcDbExtents* extents, double tolerance);
    void SetSelectArea(Object::Kind kind);
    void AppendSelectArea(Object::Kind kind) { kinds_.Add(kind); }
    void SetObjKind(const CString& types) { typeFilter_ = types; }
    CString ObjKind() const { return typeFilter_; }
    void SetUnObjKind(const CString& classes);
    void SetSpecIndex(const CString& indexes);
    void SetUnSpecIndex(const CString& indexes);
    void SetDetailIndex(const CString& indexes);
    void SetUnDetailIndex(const CString& indexes);
    void AppendDetailIndex(const CString& indexes);
    void AppendUnDetailIndex(const CString& indexes);
    void SetPrompt(const CString& prompt) { prompt_ = prompt; }
    void SetErrorPrompt(const CString& prompt) { errorPrompt_ = prompt; }
    void SetUserKeyWord(const CString& keywords) { userKeywords_ = keywords; }

    // RTNORM with members chosen, 0 without (and after a cancel), RTKWORD for a user keyword.
    int doIt();
    AcDbObjectIdArray GetObjIdArray() const { return selection_; }
    int GetKind() const;
    CString GetUserKeyWord() const { return keyword_; }
    bool IfUserCancel() const { return cancelled_; }
    bool IfEntered() const { return entered_; }

    // Every member of the kinds (or else of the detail list's layers) in the drawing.
    bool doAll();
    bool doAllSelect(AcDbObjectIdArray& ids);
    // The number of distinct steel members whose attribute name is exactly the name.
    int GetNumByName(const CString& name);

    static bool GetObjBaseObjKind(const AcDbObjectId& id, AcDbObjectId& baseId, int& kind, CString& attName);
    static void HightLightAsighObject(const AcDbObjectId& id, bool on);

protected:
    // The twin's rules: no system or kind rule, keyword F only ends the same-name rule,
    // a shorter status text and no message on R.
    enum class Rules { kSystem, kNameOnly };
    SpecialSelect(Rules rules, int kind, const AcDbExtents* extents, double tolerance, int maximum);

private:
    struct PassState;
    bool Accept(const AcDbObjectId& id, PassState& pass);
    int SelectionPass(const AcGePoint3d& first, PassState& pass);
    void Clear();
    void ShowAddStatus() const;
    CString GetKindName() const;
    void ShowErrorPrompt() const;

    long style_ = 0;
    CArray<int, int> kinds_;
    CString userKeywords_;
    CString prompt_;
    CString errorPrompt_;
    CString keyword_;
    CStringArray details_;
    CStringArray unDetails_;
    CStringArray specs_;
    CStringArray unSpecs_;
    CStringArray unClasses_;
    CString typeFilter_;
    int maximum_ = 0;
    double tolerance_ = 0.0;
    AcDbExtents* extents_ = nullptr;
    AcDbObjectIdArray selection_;
    bool highlighted_ = false;
    bool addMode_ = true;
    CString savedStatus_;
    bool cancelled_ = false;
    bool entered_ = false;
    int firstKind_ = -1;
    CString firstDetail_;
    Rules rules_ = Rules::kSystem;
};

// The twin of SpecialSelect whose same-name rule is its only rule beyond the filters.
class PVBASETOOLS_EXPORT SpecialSelect1 : private SpecialSelect {
public:
    SpecialSelect1(int kind = -1, const AcDbExtents* extents = nullptr, double tolerance = 0.0, int maximum = 0)
        : SpecialSelect(Rules::kNameOnly, kind, extents, tolerance, maximum) {}

    using SpecialSelect::AppendDetailIndex;
    using SpecialSelect::AppendSelectArea;
    using SpecialSelect::AppendUnDetailIndex;
    using SpecialSelect::doAll;
    using SpecialSelect::doAllSelect;
    using SpecialSelect::doIt;
    using SpecialSelect::GetKind;
    using SpecialSelect::GetNumByName;
    using SpecialSelect::GetObjBaseObjKind;
    using SpecialSelect::GetObjIdArray;
    using SpecialSelect::GetSelStyle;
    using SpecialSelect::GetUserKeyWord;
    using SpecialSelect::HightLightAsighObject;
    using SpecialSelect::ObjKind;
    using SpecialSelect::SetDetailIndex;
    using SpecialSelect::SetErrorPrompt;
    using SpecialSelect::SetExtents;
    using SpecialSelect::SetObjKind;
    using SpecialSelect::SetPrompt;
    using SpecialSelect::SetSelectArea;
    using SpecialSelect::SetSelMaxNo;
    using SpecialSelect::SetSelStyle;
    using SpecialSelect::SetSpecIndex;
    using SpecialSelect::SetUnDetailIndex;
    using SpecialSelect::SetUnObjKind;
    using SpecialSelect::SetUnSpecIndex;
    using SpecialSelect::SetUserKeyWord;
};
