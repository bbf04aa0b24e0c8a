// The size record: name, id and parameters, and its archive form.
#include "PvProfiles/SteelSec.h"

#include <atomic>
#include <string>

#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/ShownSizeName.h"
#include "PvProfiles/SteelSecMgr.h"
#include "mfc/archive.h"

namespace {

// The type that a size's own id names; null when the catalogue holds none there.
const PvSteelSecType* BelongType(const PvSectionID& id) {
    PvSteelSecType* type = nullptr;
    return PvSteelSecMgr::FindSecType(id.TypeID(), type) ? type : nullptr;
}

unsigned long long NextRevision() {
    // One counter serves all sizes, and its atomic step keeps two threads from drawing the same
    // number. The first number is 1.
    static std::atomic<unsigned long long> last{0};
    return ++last;
}

}  // namespace

PvSteelSec::PvSteelSec() : name_("New kind"), revision_(NextRevision()) {}

PvSteelSec::PvSteelSec(const CString& sizeName) : name_(sizeName), revision_(NextRevision()) {}

void PvSteelSec::Changed() {
    // Clearing the bits drops the kept insertion vectors, which were worked out for the old
    // content. Any new method that alters the name or the parameters must end with this call too.
    insertKept_ = 0;
    revision_ = NextRevision();
}

PvSteelSec::~PvSteelSec() = default;

bool PvSteelSec::GetSizeName(CString& name) const {
    name = name_;
    return true;
}

bool PvSteelSec::SetSizeName(const CString& name) {
    name_ = name;
    Changed();
    return true;
}

CString PvSteelSec::FormatValue(double value) {
    CString text;
    // Gives six decimals, so the search for trailing zeros stops at the point at the latest and
    // the zeros of a whole number survive: 200.000000 becomes 200, 12.500000 becomes 12.5. A value
    // such as 0.0000001 comes out as 0.
    text.Format("%lf", value);
    std::string digits = text.GetString();
    const std::size_t lastKept = digits.find_last_not_of('0');
    if (lastKept == std::string::npos) return "0";
    digits.erase(digits[lastKept] == '.' ? lastKept : lastKept + 1);
    return CString(digits.c_str());
}

bool PvSteelSec::GetParamValue(const CString& name, double& value) const {
    const auto found = params_.find(name);
    // The caller's value is left alone when the name is not held, so callers that need a default
    // set it beforehand.
    if (found == params_.end()) return false;
    value = found->second;
    return true;
}

bool PvSteelSec::GetParamValue(const CString& name, CString& text) const {
    const auto found = params_.find(name);
    if (found == params_.end()) return false;
    text = FormatValue(found->second);
    return true;
}

bool PvSteelSec::SetParamValue(const CString& name, const double& value) {
    params_[name] = value;
    Changed();
    return true;
}

bool PvSteelSec::RemoveParamValue(const CString& name) {
    params_.erase(name);
    Changed();
    return true;
}

bool PvSteelSec::CopyParamValue(const PvSteelSec& from) {
    // Only the parameters come across; name and id stay. Copying from itself still counts as a
    // change.
    if (&from != this) params_ = from.params_;
    Changed();
    return true;
}

bool PvSteelSec::KeptInsertVector(int code, AcGeVector3d& vector) const {
    // The range test must come before the shift. Bit n of the mask tells whether slot n is filled,
    // so code 3 tests the value 8.
    if (code < 0 || code >= kInsertPoints || (insertKept_ & (1u << code)) == 0) return false;
    vector = insertVectors_[static_cast<std::size_t>(code)];
    return true;
}

void PvSteelSec::KeepInsertVector(int code, const AcGeVector3d& vector) const {
    if (code < 0 || code >= kInsertPoints) return;
    insertVectors_[static_cast<std::size_t>(code)] = vector;
    // Does not call Changed: keeping a derived vector leaves the size itself as it was, and the
    // call would wipe the mask again.
    insertKept_ |= 1u << code;
}

bool PvSteelSec::ParamValueEqualTo(const PvSteelSec& other) const {
    // Exact comparison on purpose: equal parameters identify the same size.
    return params_ == other.params_;
}

CString PvSteelSec::ShownSizeName(const CString& sizeName) { return pv::profiles::ShownSizeName(sizeName); }

bool PvSteelSec::operator==(const PvSteelSec& other) const {
    // Names alone decide, with trailing blanks ignored, so two sizes with different parameters are
    // equal here when their names match. ParamValueEqualTo compares the parameters instead.
    CString mine = name_;
    CString theirs = other.name_;
    mine.TrimRight();
    theirs.TrimRight();
    return mine == theirs;
}

void PvSteelSec::GetAllKeyValuePair(CStringArray*& pairs) const {
    // The caller owns the new array and must delete it; whatever the pointer held before is
    // overwritten, not freed. Names and values alternate, as in B, 100, T, 5.
    pairs = new CStringArray;
    for (const auto& [name, value] : params_) {
        pairs->Add(name);
        pairs->Add(FormatValue(value));
    }
}

bool PvSteelSec::GetBelongTypeName(CString& name) const {
    const PvSteelSecType* type = BelongType(id_);
    return type != nullptr && type->GetSecTypeName(name);
}

bool PvSteelSec::GetBelongTypePicName(CString& name) const {
    const PvSteelSecType* type = BelongType(id_);
    return type != nullptr && type->GetSecTypePicName(name);
}

bool PvSteelSec::GetBelongTypeAttID(secTypeAttdId& kind) const {
    const PvSteelSecType* type = BelongType(id_);
    // On failure the caller's kind is untouched, so it should start from a known value.
    if (type == nullptr) return false;
    type->GetTypeAttID(kind);
    return true;
}

bool PvSteelSec::IsHotFormedSec() const {
    secTypeAttdId kind = kSecKindError;
    // A size whose type cannot be found counts as hot formed.
    return !GetBelongTypeAttID(kind) || !IsWeldedSecKind(kind);
}

bool PvSteelSec::Save(CArchive& ar) const {
    // Load reads in exactly this order: name, id, number of parameters, then name and value pairs.
    // A change on one side needs the same change on the other.
    ar << name_;
    id_.Save(ar);
    ar << static_cast<DWORD>(params_.size());
    for (const auto& [name, value] : params_) ar << name << value;
    return true;
}

bool PvSteelSec::Load(CArchive& ar) {
    // Changed first too: a read that stops half way raises past the end.
    Changed();
    ar >> name_;
    id_.Load(ar);
    DWORD count = 0;
    ar >> count;
    for (DWORD i = 0; i < count; ++i) {
        CString name;
        double value = 0.0;
        ar >> name >> value;
        params_.emplace(name, value);  // a name already held keeps its value
    }
    // Gives the finished content a revision of its own, apart from the one taken before the read.
    Changed();
    return true;
}
