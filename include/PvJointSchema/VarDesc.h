#pragma once
// CVarDesc: one variable of a variable item: the value shown to the user, the
// real value (an expression, often a plain number), a kind code for the node
// panel (-1 for none) and a number format ('g' general, 'd' whole number). Its
// first CValueListDesc child, if any, offers values to choose from.

#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema_export.h"
#include "mfc/arrays.h"

class PVJOINTSCHEMA_EXPORT CVarDesc : public CBaseDesc {
    DECLARE_XMLCLASS(CVarDesc)

public:
    static constexpr int kNoKind = -1;
    // Shown with a list to choose from, whether or not the variable offers values.
    static constexpr int kListKind = 2;
    // A section: its type and size chosen together.
    static constexpr int kSectionKind = 12;

    CVarDesc();
    ~CVarDesc() override;

    bool RefreshMemberWithAttList() override;
    bool RefreshAttListWithMember() override;

    CString GetShowValue() const;
    CString GetRealValue() const;
    void SetShowValue(const CString& showValue);
    void SetRealValue(const CString& realValue);
    int GetType() const;
    void SetType(int kind);
    char GetFormatType() const;
    void SetFormatType(char formatType);

    // Appends the offered values of the first value list child; false, leaving
    // the array alone, when there is none.
    bool GetValueList(CStringArray& values) const;

private:
    CString m_strShowValue;
    CString m_strRealValue;
    int m_nType = kNoKind;
    char m_chFormatType = 'g';
};
