#pragma once
// The base of every section type: identity, names, size-name prefix, flags, the two
// parameter tables, the size slots (a slot's index is the size id; an empty slot
// is null, and slots keep their places) and two outline caches. One class per
// section kind derives from it and supplies the kind's behaviour through the
// virtual operations, declared here in their fixed order.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "PvProfiles/SectionId.h"
#include "PvProfiles/SectionKindCode.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/WeldPlate.h"
#include "PvProfiles_export.h"
#include "acge/point2d.h"
#include "acge/vector3d.h"
#include "mfc/cstring.h"

class AcDbPolyline;
class CArchive;
class PvSteelSecMgr;
namespace pv::profiles {
class TypeRecord;
}

// An outline: closed polylines in the section plane around the centre point.
using PvPolylineArray = std::vector<AcDbPolyline*>;

// One vertex of an outline under construction.
struct PvOutlineVertex {
    double x;
    double y;
    double bulge = 0.0;
};

class PVPROFILES_EXPORT PvSteelSecType {
public:
    // One entry of a parameter table: the key under which sizes keep the value and
    // the text shown for it.
    struct _param {
        CString strParamKey;
        CString strParamShow;
    };
    // Table selector for GetParamTableCount.
    enum ParamTableLen { AllShown = 0, HiddenTable = 1, VisibleTable = 2 };

    PvSteelSecType(const PvSteelSecType&) = delete;
    PvSteelSecType& operator=(const PvSteelSecType&) = delete;

    // ---- The kind's operations, in slot order ----
    // 0: the kind code of the class.
    virtual void GetTypeAttID(secTypeAttdId& kind) const = 0;
    // 1: builds and stores the size's name from the prefix and its parameters.
    virtual bool GenSecSizeName(PvSteelSec& size) const = 0;
    // 2: the kind's centre rule, from the lower-left corner of the extent box.
    virtual bool CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const = 0;
    // 3: builds the outline of a size into the complete (whole) or split cache and
    //    hands that cache out. The base gives none.
    virtual bool GetClosedArea(short sizeId, const PvPolylineArray*& outlines, bool whole) const;
    // 4: the extent, height first.
    virtual bool GetSecExtent(const PvSteelSec& size, double& height, double& width) const = 0;
    // 5: appends the plates of a welded kind. The base appends none.
    virtual void GetWeldPlateAry(std::vector<WeldPlate>& plates) const;
    // 6
    virtual ~PvSteelSecType();

protected:
    // 7, 8: the type's record of the catalogue file; no kind overrides them.
    virtual bool Load(CArchive& ar);
    virtual bool Save(CArchive& ar) const;

public:
    // ---- Identity and texts ----
    bool GetSecTypeId(PvSecTypeID& id) const;
    void SetSecTypeId(const PvSecTypeID& id);
    const PvSecTypeID& TypeID() const { return m_typeId; }
    static int GetTypeIDCount() { return 2; }
    // Name and picture name: false, output untouched, when unset.
    bool GetSecTypeName(CString& name) const;
    bool SetSecTypeName(const CString& name);  // refuses an empty name
    bool GetSecTypePicName(CString& name) const;
    bool SetSecTypePicName(const CString& name);
    // The size-name prefix; null when never set.
    const char* GetTypePreName() const;
    bool SetTypePreName(const CString& prefix);

    // ---- Flags ----
    bool IsAllowAddSecSize() const { return (m_wTypeFlags & kAllowAddSizes) != 0; }
    bool SetAllowAddSecSize(bool allow) { return OperatorFlag(allow, kAllowAddSizes); }
    bool IsShowHideData() const { return (m_wTypeFlags & kShowHidden) != 0; }
    bool SetShowHideData(bool show) { return OperatorFlag(show, kShowHidden); }
    std::uint16_t TypeFlags() const { return m_wTypeFlags; }

    // ---- Parameter tables ----
    int GetParamTableCount(ParamTableLen which) const;
    // Visible entries first, then (only when hidden data is shown) the hidden ones.
    bool GetParamName(int index, CString& name) const;
    bool GetShowName(int index, CString& showName) const;
    bool IsVisibleParam(int index) const;
    // A new parameter, or a parameter renamed, never takes a name the type already has
    // (in either table, or kept by a size, as its stored centre "X0"/"Y0"): it would
    // overwrite those values in every size. Refused with "已经存在%s该参数了".
    bool InsertParam(const CString& name, const CString& showName, bool visible);
    bool ModifyParam(const CString& oldName, const CString& newName, const CString& newShowName, bool visible);
    bool RemoveParam(const CString& name);

    // ---- Sizes ----
    static bool NewSteelSec(PvSteelSec*& size);
    static bool DeleteSteelSec(PvSteelSec*& size);
    bool GetSecSize(short sizeId, PvSteelSec*& size) const;
    bool GetFirstSecSize(const PvSteelSec*& size) const;
    bool GetNextSecSize(const PvSteelSec& after, const PvSteelSec*& size) const;
    int SlotCount() const { return static_cast<int>(m_secSizes.size()); }
    // Takes ownership; the size goes to the lowest empty slot and gets its id.
    bool InsertSecSize(PvSteelSec* size);
    bool RemoveSecSize(short sizeId);
    bool Empty() const { return m_secSizes.empty(); }
    bool GetEqualSecNameSecID(const PvSteelSec& size, PvSectionID& id) const;
    bool GetEqualParamValueSecID(const PvSteelSec& size, PvSectionID& id) const;

    // ---- Geometry ----
    // The stored "X0"/"Y0" when the size has both; else the kind's rule, stored.
    bool GetSecTypeCenterPt(short sizeId, AcGePoint2d& centre) const;
    // The vector from insertion point code 0..7 on the extent box to the centre;
    // code 8 gives the zero vector.
    bool GetInsertPtVec(int code, short sizeId, AcGeVector3d& vector) const;

protected:
    PvSteelSecType();

    bool SetTypeId(const PvSecTypeID& id);
    bool OperatorFlag(bool set, std::uint16_t mask);
    // Empties the type: id, texts, sizes and tables; flags and caches stay.
    bool Clear();

    // ---- Outline construction for the kinds ----
    // The cache of complete (whole) or split outlines.
    PvPolylineArray* OutlineCache(bool whole) const;
    // Polyline index of the cache, emptied; appended when index is the next one.
    // Null (after the message "error getpolylineat") for an index further out.
    AcDbPolyline* GetPolylineAt(PvPolylineArray* cache, int index) const;
    // Fills polyline index of the cache with the vertices (widths -1) and closes
    // it; false when the cache cannot give that polyline.
    bool FillOutline(PvPolylineArray* cache, int index, const std::vector<PvOutlineVertex>& vertices) const;
    // Removes all vertices from every polyline of the cache.
    void ResetPlineArray(PvPolylineArray* cache) const;

private:
    friend class PvSteelSecMgr;
    friend class pv::profiles::TypeRecord;

    static constexpr std::uint16_t kAllowAddSizes = 0x1;
    static constexpr std::uint16_t kShowHidden = 0x2;

    using ParamTable = std::vector<std::unique_ptr<_param>>;
    static void SaveParamTable(CArchive& ar, const ParamTable& table);
    static void LoadParamTable(CArchive& ar, ParamTable& table);
    static const _param* FindParam(const ParamTable& table, const CString& name);
    const _param* ParamAt(int index) const;
    // Whether a table entry or a size has the name; shows the refusal when one has.
    bool RefuseTakenParamName(const CString& name) const;
    void RegenerateSizeNames();

    std::vector<std::unique_ptr<PvSteelSec>> m_secSizes;
    PvSecTypeID m_typeId;
    std::optional<CString> m_pszTypeName;
    std::optional<CString> m_pszPicName;
    std::optional<CString> m_pszPreName;
    std::uint16_t m_wTypeFlags = 0;
    ParamTable m_visibleParams;
    ParamTable m_hiddenParams;
    std::unique_ptr<PvPolylineArray> m_pWholeOutlines;
    std::unique_ptr<PvPolylineArray> m_pSplitOutlines;
};
