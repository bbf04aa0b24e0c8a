#pragma once
// Read-only views of the component tree for libraries that do not link against its
// classes. The building comes out as a CObject; dynamic_cast reaches the interfaces
// (they are exported with their type information, so the cast works across
// libraries).

#include <string_view>
#include <vector>

#include "MemberModel/PieceCount.h"
#include "MemberModel_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace MEMBERMODEL {

class MEMBERMODEL_EXPORT IObBase {
public:
    virtual ~IObBase();
    virtual long GetID() const = 0;
    virtual CString GetGUID() const = 0;
    virtual int GetKind() const = 0;
    virtual CString GetName() const = 0;
    // The pieces the node stands for in its parent (a merged component: all its
    // instances together).
    virtual Pieces GetCount() const = 0;
    // A composite empties out and appends its children in order; a row leaves it.
    virtual void GetChildren(CObArray& out) const = 0;
    virtual CString* GetFloorGUID(CString* out) const = 0;
    virtual IObBase* GetParentItem() const = 0;
};

class MEMBERMODEL_EXPORT IComponent {
public:
    virtual ~IComponent();
    virtual bool IsGraphic() const = 0;
    virtual void GetPicPosition(CStringArray* out) const = 0;
    virtual CString GetPosition() const = 0;
    virtual CString GetFloorGUIDText() const = 0;
    virtual void AppendAttName(CStringArray* out) const = 0;
    virtual CString GetAttName() const = 0;
    virtual void GetPicHandle(CStringArray* out) const = 0;
    virtual CString GetHandle() const = 0;
    virtual CString* GetPicText(CString* out, int index) const = 0;
    virtual int GetPieceCount() const = 0;
    virtual int GetAccCount() const = 0;
    virtual void GetPicPosition1(CStringArray* out) const = 0;
    // Appends the pieces each instance stands for, in instance order (one entry for a
    // hand-entered component: its piece count).
    virtual void GetInstanceCounts(CUIntArray* out) const = 0;

    // One entry of the instance lists above, read where the component keeps it: valid
    // while the tree is loaded and unchanged.
    struct InstanceEntry {
        std::string_view attName;
        const CString* position;
        const CString* handle;
    };
    // Appends the entries of the lists of AppendAttName, GetPicPosition and GetPicHandle
    // in their order without copying their texts; false (nothing appended) for a
    // component that offers only the copies.
    virtual bool AppendInstanceEntries(std::vector<InstanceEntry>& out) const;
};

class MEMBERMODEL_EXPORT ISteelMaterial {
public:
    virtual ~ISteelMaterial();
    virtual int GetSecType() const = 0;
    virtual CString GetSecSize() const = 0;
    virtual int GetMaterial() const = 0;
    virtual CString GetRemark() const = 0;
    virtual int GetNum() const = 0;
    virtual double GetLength() const = 0;
    virtual double GetTotalWeight() const = 0;
    virtual double GetTotalArea() const = 0;
    virtual int GetSourceTag() const = 0;
    virtual CString* GetExtraValue(CString* out, int index) const = 0;
};

class MEMBERMODEL_EXPORT IBoltMaterial {
public:
    virtual ~IBoltMaterial();
    virtual int GetMaterial() const = 0;
    virtual int GetBoltType() const = 0;
    virtual int GetBoltGrade() const = 0;
    virtual double GetDiameter() const = 0;
    virtual double GetLength() const = 0;
    virtual int GetNum() const = 0;
    virtual int GetSourceTag() const = 0;
    virtual CString* GetExtraValue(CString* out, int index) const = 0;
};

class MEMBERMODEL_EXPORT ICalItemRes {
public:
    virtual ~ICalItemRes();
    virtual CString GetCalItem() const = 0;
    virtual CString GetFormula() const = 0;
    virtual CString GetUnit() const = 0;
    virtual double GetQuantity() const = 0;
    virtual CString* GetExtraValue(CString* out, int index) const = 0;
};

}  // namespace MEMBERMODEL

class MEMBERMODEL_EXPORT IResultQuery {
public:
    virtual ~IResultQuery() = default;
    // The building (created empty on first use); owned by the model, invalid once
    // the model is cleared or reloaded.
    static CObject* GetBuildObj();
};
