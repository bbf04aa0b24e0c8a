#pragma once
// One size of a section type: its id, its size name and its named parameters
// (dimensions in millimetres, plus the reserved "g" weight in kg/m, "s" surface in
// m²/m, "a" cross-section area in mm², and "X0"/"Y0", the stored centre point).
// Parameters are kept in the code page 936 byte order of their names, the order in
// which they are listed and filed. Sizes belong to their section type; everyone else
// reads them through const pointers handed out by the catalogue.

#include <array>
#include <map>

#include "PvProfiles/SectionId.h"
#include "PvProfiles/SectionKindCode.h"
#include "PvProfiles_export.h"
#include "acge/vector3d.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class AcDbCurve;
class AcDbPolyline;
class CArchive;

class PVPROFILES_EXPORT PvSteelSec {
public:
    using ParamMap = std::map<CString, double>;

    // Named "New kind", no parameters, id none.
    PvSteelSec();
    explicit PvSteelSec(const CString& sizeName);
    ~PvSteelSec();
    PvSteelSec(const PvSteelSec&) = delete;
    PvSteelSec& operator=(const PvSteelSec&) = delete;

    void GetSectionID(PvSectionID& id) const { id = id_; }
    void SetSectionID(const PvSectionID& id) { id_ = id; }
    const PvSectionID& SectionID() const { return id_; }
    void GetSecSizeID(short& sizeId) const { sizeId = id_.GetSecSizeID(); }
    // A negative size id is ignored.
    void SetSecSizeID(short sizeId) { id_.SetSecSizeID(sizeId); }

    bool GetSizeName(CString& name) const;
    bool SetSizeName(const CString& name);
    const CString& SizeName() const { return name_; }

    // False, output untouched, when the name is absent.
    bool GetParamValue(const CString& name, double& value) const;
    // The value as text: "%lf" with trailing zeros and a trailing point cut.
    bool GetParamValue(const CString& name, CString& text) const;
    bool HasParam(const CString& name) const { return params_.count(name) != 0; }
    bool SetParamValue(const CString& name, const double& value);
    bool RemoveParamValue(const CString& name);
    // Replaces every parameter by the other size's; name and id stay.
    bool CopyParamValue(const PvSteelSec& from);
    int GetParamValueCount() const { return static_cast<int>(params_.size()); }
    const ParamMap& Params() const { return params_; }
    // Same names and exactly the same values.
    bool ParamValueEqualTo(const PvSteelSec& other) const;
    // Size names equal after trailing white space is cut from both.
    bool operator==(const PvSteelSec& other) const;
    // The size name as the library shows it: without the leading blanks that mark a
    // size a user added, and without trailing white space.
    static CString ShownSizeName(const CString& sizeName);
    // The insertion vector of an insertion point (0 to 7) as the size's type worked it
    // out from the parameters, kept until a parameter changes: placing a member asks for
    // it, and a calculation places every member of the size. False when none is kept.
    bool KeptInsertVector(int code, AcGeVector3d& vector) const;
    void KeepInsertVector(int code, const AcGeVector3d& vector) const;
    // A number new to the process, taken when the size is made and again at each change
    // of its name or parameters (never at an id change): two equal numbers are the same
    // size in the same state. Its type's outline of the size is kept under it.
    unsigned long long Revision() const { return revision_; }
    // A new array of name, value text, name, value text ... in name order; the
    // caller deletes it.
    void GetAllKeyValuePair(CStringArray*& pairs) const;

    // The text form of a parameter value ("%lf", trailing zeros and point cut).
    static CString FormatValue(double value);

    // Facts of the type that the size's own id names in the catalogue; false when
    // the catalogue holds no type there.
    bool GetBelongTypeName(CString& name) const;
    bool GetBelongTypePicName(CString& name) const;
    bool GetBelongTypeAttID(secTypeAttdId& kind) const;
    // False for the welded kinds; true for every other kind and for a size whose
    // type is not found.
    bool IsHotFormedSec() const;

    // kg/m: "g", else the cross-section area times 0.00785.
    bool GetWeightPerMeter(double& weight) const;
    // m²/m: "s", else the length of the first complete outline polyline / 1000.
    bool GetAreaPerMeter(double& area) const;
    // mm²: "a", else from the outline (tube kinds: outer minus inner; others: the
    // sum of the split outline's parts).
    bool GetSectArea(double& area) const;
    // The first polyline of the complete outline, owned by the type.
    bool GetSingleArea(const AcDbPolyline*& outline) const;
    // Edge n of the own first outline polyline (n = -1 is the closing edge), or of
    // the given polyline, as a new line or arc that the caller owns.
    bool GetSecEdge(int n, AcDbCurve*& edge) const;
    bool GetSecEdge(int n, AcDbCurve*& edge, AcDbPolyline* outline) const;
    // The bounding rectangle as a new, open four-vertex polyline around the centre.
    bool GetLargestArea(AcDbPolyline*& rectangle) const;
    static bool ReleasePline(AcDbPolyline*& polyline);

    // Archive form: name, 4-byte id, u32 count, (name, double) pairs in name order.
    // Reading past the end raises the archive's exception.
    bool Load(CArchive& ar);
    bool Save(CArchive& ar) const;

private:
    static constexpr int kInsertPoints = 8;

    // What the name or a parameter changed leaves: nothing kept, a new revision.
    void Changed();

    PvSectionID id_;
    CString name_;
    ParamMap params_;
    // KeptInsertVector's vectors; bit i of the mask set when point i's is kept.
    mutable std::array<AcGeVector3d, kInsertPoints> insertVectors_{};
    mutable unsigned insertKept_ = 0;
    unsigned long long revision_;
};
