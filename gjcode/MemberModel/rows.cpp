/*
 * Holds the three kinds of rows in the component tree: steel, bolts and calculation items. A row
 * is filled by a constructor or by Serialize, handed out as column texts, edited through grid
 * codes, and compared with another row or with a run of texts. The column order, the text order
 * and the archive order are agreed separately in several methods, so a new field has to be fitted
 * into each. Calculation items answer floor, path and position from where they stand in the tree,
 * and fall back on stored values outside it.
 */
#include "rows.h"

#include <cmath>
#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "PvProfiles/SectionKinds.h"
#include "mfc/archive.h"
#include "exact_cast.h"
#include "model_root.h"
#include "pic_component.h"
#include "sec_size_calc.h"
#include "slot_pool.h"
#include "text_numbers.h"
#include "win32/lasting_global.h"

// An archive finds the class by the name given here, makes the row with the default constructor
// and lets Serialize fill it. Renaming a class would therefore leave files already written
// unreadable.
IMPLEMENT_SERIAL(CSteelMaterial, CPvStlbarBase, 1)
IMPLEMENT_SERIAL(CBoltMaterial, CPvStlbarBase, 1)
IMPLEMENT_SERIAL(CCalItemRes, CPvStlbarBase, 1)

namespace {

// An absolute difference, whatever the size of the values: lengths 6000 and 6000.0005 are the
// same, 6000 and 6000.01 are not.
constexpr double kSameTolerance = 0.001;

// The slots of one kind of row. Never destroyed: a tree may be freed after this file's
// statics at the program's end.
template <class Row>
pv::SlotPool& RowPool() {
    constexpr std::size_t kRowsPerSlab = 256;
    // Each row class gets a pool of its own, because the slot size is that class's sizeof. A row
    // has to go back to the pool it came from, so a class's operator new and operator delete must
    // name the same one.
    static pv::LastingGlobal<pv::SlotPool> pool(sizeof(Row), kRowsPerSlab);
    return *pool;
}

// The grid's text for a value left to the project. GridChange refuses it for coded columns, since
// atoi would turn it into 0 and store that as a chosen code.
const char kProjectSetting[] = "随工程设置";

CString Number(const char* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

CString Number(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

// The match is exact, upper and lower case included. The callers here pass the index of their
// list's last entry as missing, so an unknown name becomes the "other" code.
int IndexIn(const char* const* names, int count, const CString& name, int missing) {
    for (int i = 0; i < count; ++i) {
        if (name == names[i]) return i;
    }
    return missing;
}

bool Near(double a, double b) { return std::fabs(a - b) <= kSameTolerance; }

}  // namespace

void* CSteelMaterial::operator new(std::size_t size) { return RowPool<CSteelMaterial>().New(size); }
void CSteelMaterial::operator delete(void* row, std::size_t size) { RowPool<CSteelMaterial>().Delete(row, size); }
void* CBoltMaterial::operator new(std::size_t size) { return RowPool<CBoltMaterial>().New(size); }
void CBoltMaterial::operator delete(void* row, std::size_t size) { RowPool<CBoltMaterial>().Delete(row, size); }
void* CCalItemRes::operator new(std::size_t size) { return RowPool<CCalItemRes>().New(size); }
void CCalItemRes::operator delete(void* row, std::size_t size) { RowPool<CCalItemRes>().Delete(row, size); }

// ---- Vocabularies ----

int SteelGradeCodeFromName(const CString& name) {
    // A name's place in the list is its code: "Q345" gives 3, and "Q355", which is not listed,
    // gives 6. Inserting a name renumbers those after it, and both numbers passed to IndexIn must
    // grow with the list.
    static const char* const names[] = {"Q215", "Q235", "Q295", "Q345", "Q390", "Q420", "OtherMat"};
    return IndexIn(names, 7, name, 6);
}

int BoltKindCodeFromName(const CString& name) {
    static const char* const names[] = {"普通A级六角头",    "普通B级六角头", "普通C级六角头", "高强度大六角头",
                                        "扭剪型高强度螺栓", "锚栓",          "其它类型"};
    return IndexIn(names, 7, name, 6);
}

int BoltGradeCodeFromName(const CString& name) {
    // The strength must be spelt with its "级": "10.9级" gives 7, while a bare "10.9" falls to 9.
    static const char* const names[] = {"3.6级", "4.6级", "4.8级",  "5.6级",  "6.8级",
                                        "8.8级", "9.8级", "10.9级", "12.9级", "其它等级"};
    return IndexIn(names, 10, name, 9);
}

// Takes a diameter with or without its thread letter: " M20" loses the blank, then the M, and
// reads as 20; "20" reads the same. Text that holds no number gives 0.
double BoltDiameterFromText(const CString& text) {
    CString number = text;
    number.TrimLeft();
    if (!number.IsEmpty() && (number[0] == 'M' || number[0] == 'm')) number.Delete(0);
    return atof(number);
}

int KindCodeFromName(const CString& name) {
    for (const SecKindEntry& entry : GetSecKindTable()) {
        if (name == entry.name) return entry.code == -1 ? -1 : static_cast<int>(entry.code);
    }
    // -1 stands for a name the table does not hold, so callers must test for it before using the
    // result as a kind.
    return -1;
}

CString KindNameFromCode(int code) { return GetSecTypeAttName(static_cast<secTypeAttdId>(code)); }

// The list holds keys at even places and their values after them: in {"MATNAME", "A", "BAK", "B"}
// the key "BAK" is met at 2 and gives "B". Stepping by two keeps a value that equals the key from
// being taken for one. The first match wins, a last key without a value is passed over, and a
// missing key cannot be told from an empty value.
CString FindExtraValue(const CString& key, const CStringArray& list) {
    for (INT_PTR i = 0; i + 1 < list.GetSize(); i += 2) {
        if (list[i] == key) return list[i + 1];
    }
    return CString();
}

// ---- CAssis ----

CAssis::CAssis(const CAssis& other)
    : tag(other.tag),
      flag(other.flag),
      number(other.number),
      kept_(other.kept_ ? std::make_unique<Kept>(*other.kept_) : nullptr) {}

CAssis& CAssis::operator=(const CAssis& other) {
    if (this == &other) return *this;
    tag = other.tag;
    flag = other.flag;
    number = other.number;
    // The text and list are copied, not shared, so a later change to one object does not reach the
    // other. A null kept_ stays null and costs no allocation.
    kept_ = other.kept_ ? std::make_unique<Kept>(*other.kept_) : nullptr;
    return *this;
}

const CString& CAssis::Text() const {
    // The result is a reference, so the empty case needs an object that outlives the call.
    static const CString none;
    return kept_ ? kept_->text : none;
}

const CStringArray& CAssis::Texts() const {
    static const CStringArray none;
    return kept_ ? kept_->texts : none;
}

void CAssis::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << tag << flag << number << Text();
        if (kept_) {
            kept_->texts.Serialize(ar);
        } else {
            // Having nothing kept is written as an empty text and an empty list, so the layout is
            // the same in both cases and the reader needs no flag.
            CStringArray().Serialize(ar);
        }
        return;
    }
    CString text;
    CStringArray texts;
    ar >> tag >> flag >> number >> text;
    texts.Serialize(ar);
    // Two empty values go back to a null pointer, the form they had before writing; rows without
    // these texts thus hold no block of their own after a load.
    kept_ =
        text.IsEmpty() && texts.IsEmpty() ? nullptr : std::make_unique<Kept>(Kept{std::move(text), std::move(texts)});
}

// ---- CRowBase ----

// A row's GUID is drawn when it is first read: see GuidDrawn.
CRowBase::CRowBase(int kind, const CString& name, int count, RowExtras extras)
    : CPvStlbarBase(kind, name, count, 0, -1, GuidDrawn::kWhenRead), extras_(std::move(extras)) {}

// The copy shares the source's extras list, which never changes, but gets its own copy of assis_.
CRowBase::CRowBase(const CRowBase& source, bool sameIdentity)
    : CPvStlbarBase(source, sameIdentity, GuidDrawn::kWhenRead), extras_(source.extras_), assis_(source.assis_) {}

bool CRowBase::SetTag(int tag) {
    assis_.tag = tag;
    return true;
}

bool CRowBase::GetTag(int& tag) const {
    tag = assis_.tag;
    return true;
}

// Each row class calls this last in its Serialize, for storing and loading alike. The extras come
// before assis_ in the file, so swapping the two lines would misread existing files.
void CRowBase::SerializeTail(CArchive& ar) {
    extras_.Serialize(ar);
    assis_.Serialize(ar);
}

bool CRowBase::SameExtras(const CRowBase& other) const { return extras_ == other.extras_; }

bool CRowBase::SameExtrasAt(const CStringArray& t, INT_PTR at, INT_PTR count) const {
    return extras_.SameAs(t, at, count);
}

// Rows compare only with another row of their own class; IsSameData asks besides that
// both are placed in the tree.
template <class Row>
const Row* OtherOfClass(const Row& self, const CPvStlbarBase& other) {
    const auto* row = ExactCast<const Row>(&other);
    // A row is not its own equal: null here makes SameValues answer false when a row is compared
    // with itself, so a search for a duplicate cannot find the row it started from.
    return row == &self ? nullptr : row;
}

bool BothPlaced(const CPvStlbarBase& self, const CPvStlbarBase& other) { return self.GetParent() && other.GetParent(); }

// ---- CSteelMaterial ----

CSteelMaterial::CSteelMaterial() : CRowBase(9, CString(), 1, RowExtras()) {}

// Callers without extras may pass null, which gives the row an empty list.
CSteelMaterial::CSteelMaterial(int secType, const CString& secSize, int material, double length, const CString& formula,
                               double singleWeight, double singleArea, int count, double totalWeight, double totalArea,
                               const CString& name, const CStringArray* extras)
    : CSteelMaterial(secType, secSize, material, length, formula, singleWeight, singleArea, count, totalWeight,
                     totalArea, name, extras ? RowExtras::Of(*extras) : RowExtras()) {}

// The count goes both to the base row and to number_, so the two start out equal; GridChange
// changes them together for the same reason.
CSteelMaterial::CSteelMaterial(int secType, const CString& secSize, int material, double length, const CString& formula,
                               double singleWeight, double singleArea, int count, double totalWeight, double totalArea,
                               const CString& name, RowExtras extras)
    : CRowBase(9, name, count, std::move(extras)),
      secType_(secType),
      secSize_(secSize),
      material_(material),
      length_(length),
      formula_(formula),
      singleWeight_(singleWeight),
      singleArea_(singleArea),
      number_(count),
      totalWeight_(totalWeight),
      totalArea_(totalArea) {}

// The totals are asked of the source's getters at the moment of copying instead of being taken
// from its fields.
CSteelMaterial::CSteelMaterial(const CSteelMaterial& source, bool sameIdentity)
    : CRowBase(source, sameIdentity),
      secType_(source.secType_),
      secSize_(source.secSize_),
      material_(source.material_),
      length_(source.length_),
      formula_(source.formula_),
      singleWeight_(source.singleWeight_),
      singleArea_(source.singleArea_),
      number_(source.count_),
      totalWeight_(source.GetTotalWeight()),
      totalArea_(source.GetTotalArea()) {}

// The caller owns the new row. Its size, formula and name are empty, and its length, count,
// weights and areas are zero.
CSteelMaterial* CSteelMaterial::NewSheetPreset() {
    return new CSteelMaterial(35, CString(), 6, 0, CString(), 0, 0, 0, 0, 0, CString(), RowExtras());
}

// The order of the fields is the file format: base row, own fields, then the tail. The storing and
// the loading branch must list the same fields in the same order, or everything after the first
// difference is misread.
void CSteelMaterial::Serialize(CArchive& ar) {
    CPvStlbarBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << secType_ << secSize_ << material_ << length_ << formula_ << singleWeight_ << singleArea_ << number_
           << totalWeight_ << totalArea_;
    } else {
        ar >> secType_ >> secSize_ >> material_ >> length_ >> formula_ >> singleWeight_ >> singleArea_ >> number_ >>
            totalWeight_ >> totalArea_;
    }
    SerializeTail(ar);
}

CPvStlbarBase* CSteelMaterial::Clone(bool sameIdentity, bool) const { return new CSteelMaterial(*this, sameIdentity); }

void CSteelMaterial::Recalculate() {
    // Rows tagged 2 keep their figures as they stand, and so do all section kinds other than the
    // two tapered ones.
    if (assis_.tag == 2 || (secType_ != kSecTaperedHSymmetric && secType_ != kSecTaperedHOneSided)) return;
    // The calculation takes the length as text; "%f" passes 6000 as "6000.000000". The single area
    // and weight are then worked out anew, while the stored totals are not touched here.
    const CString lengthText = Number("%f", length_);
    const CString kindName = KindNameFromCode(secType_);
    CalcSingleArea(singleArea_, kindName, secSize_, lengthText);
    CalcSingleWeight(singleWeight_, kindName, secSize_, lengthText);
}

std::optional<MEMBERMODEL::Pieces> CSteelMaterial::CountOutOfRange() const {
    // The offending count itself is returned, so the caller can report it; the base row's check
    // runs only when this one passes.
    if (!MEMBERMODEL::IsCount(number_)) return number_;
    return CRowBase::CountOutOfRange();
}

// The index follows the order SameAsTexts reads, with the kind at 0, the count at 7 and the name
// at 10. It is not the grid's code, which AppendRowTexts translates.
CString CSteelMaterial::GetColumnText(int index) const {
    switch (index) {
        case 0: return Number(secType_);
        case 1: return secSize_;
        case 2: return Number(material_);
        case 3: return Number("%.1f", length_);
        case 4: return formula_;
        case 5: return Number("%.3f", singleWeight_);
        case 6: return Number("%.3f", singleArea_);
        case 7: return Number(count_);
        case 8: return Number("%.3f", GetTotalWeight());
        case 9: return Number("%.3f", GetTotalArea());
        case 10: return name_;
        default: return CString();
    }
}

void CSteelMaterial::AppendRowTexts(int, CStringArray* out) const {
    if (!out) return;
    // The id comes first and the tag last, with one text per shown column between them.
    out->Add(Number(id_));
    // Grid codes 1..11 map onto the column texts in the grid's own order.
    static const int columnOfCode[] = {-1, 0, 1, 2, 4, 3, 7, 5, 8, 6, 9, 10};
    for (int code : CMyTop::SteelColumns()) {
        // For example, code 5 maps to column 3, the length, and GridChange also takes 5 for the
        // length. An unknown code still adds an empty text, so the columns after it keep their
        // places.
        out->Add(code >= 1 && code <= 11 ? GetColumnText(columnOfCode[code]) : CString());
    }
    out->Add(Number(assis_.tag));
}

bool CRowBase::ChangeNumber(double& field, const CString& text) {
    const double value = atof(text);
    // atof also reads "inf" and "nan"; those are refused, because a NaN would never compare as
    // near to anything, not even to itself.
    return std::isfinite(value) && ChangeField(field, value);
}

// Refuses negative lengths. A NaN fails the comparison too, and an infinite value passes it but is
// stopped by ChangeNumber.
bool CRowBase::ChangeLength(double& field, const CString& text) { return atof(text) >= 0 && ChangeNumber(field, text); }

bool CRowBase::ChangeCount(LONG& field, const CString& text) {
    const LONG value = atoi(text);
    // The range test comes before the field is touched, so a refused count leaves the old one in
    // place.
    return MEMBERMODEL::IsCount(value) && ChangeField(field, value);
}

// The columns are the grid codes of AppendRowTexts, not the indexes of GetColumnText. Codes 8 and
// 10, the totals, have no case and cannot be edited. The answer tells whether the row took a
// change.
bool CSteelMaterial::GridChange(int column, const CString& value) {
    switch (column) {
        case 1: return ChangeField(secType_, static_cast<LONG>(atoi(value)));
        case 2: return ChangeField(secSize_, value);
        case 3: return value != kProjectSetting && ChangeField(material_, static_cast<LONG>(atoi(value)));
        case 4: return ChangeField(formula_, value);
        case 5: return ChangeLength(length_, value);
        case 6: {
            const bool changed = ChangeCount(number_, value);
            // The second call stands before the ||, so it runs whatever the first one answered.
            // Written the other way round, a change to number_ would skip count_, and the two
            // counts would drift apart.
            return ChangeCount(count_, value) || changed;
        }
        case 7: return ChangeNumber(singleWeight_, value);
        case 9: return ChangeNumber(singleArea_, value);
        case 11: return ChangeField(name_, value);
        default: return false;
    }
}

bool CSteelMaterial::IsSameData(const CPvStlbarBase& other) const {
    return BothPlaced(*this, other) && SameValues(other);
}

bool CSteelMaterial::SameValues(const CPvStlbarBase& other) const {
    const CSteelMaterial* row = OtherOfClass(*this, other);
    // The totals are left out of the comparison. Counts, codes and texts must match exactly, while
    // length, weight and area may differ by kSameTolerance.
    return row && name_ == row->name_ && secType_ == row->secType_ && secSize_ == row->secSize_ &&
           material_ == row->material_ && Near(length_, row->length_) && formula_ == row->formula_ &&
           Near(singleWeight_, row->singleWeight_) && Near(singleArea_, row->singleArea_) && number_ == row->number_ &&
           SameExtras(*row);
}

// The texts as SteelRowAt reads them: kind, size, material, length, formula, single
// weight and area, count, totals (not compared), name, then four extras.
bool CSteelMaterial::SameAsTexts(const CStringArray& t, INT_PTR at) const {
    // Needs fifteen texts from at on, at + 14 being the last one read; the caller must make sure
    // they are there. The extras are compared as exactly four, so a row with an empty or shorter
    // list does not match.
    return name_ == t[at + 10] && secType_ == TextToInt(t[at]) && secSize_ == t[at + 1] &&
           material_ == TextToInt(t[at + 2]) && Near(length_, TextToDouble(t[at + 3])) && formula_ == t[at + 4] &&
           Near(singleWeight_, TextToDouble(t[at + 5])) && Near(singleArea_, TextToDouble(t[at + 6])) &&
           number_ == TextToInt(t[at + 7]) && SameExtrasAt(t, at + 11, 4);
}

CString* CSteelMaterial::GetExtraValue(CString* out, int index) const {
    *out = index == 0 ? FindExtraValue("MATNAME", Extras()) : index == 1 ? FindExtraValue("BAK", Extras()) : CString();
    // out must not be null, as it is written without a test; the same pointer is returned. An
    // index without a key leaves an empty text in it.
    return out;
}

// ---- CBoltMaterial ----

CBoltMaterial::CBoltMaterial() : CRowBase(10, CString(), 1, RowExtras()) {}

CBoltMaterial::CBoltMaterial(int material, int boltType, int boltGrade, double diameter, double length, int number,
                             const CString& name, const CStringArray* extras)
    : CBoltMaterial(material, boltType, boltGrade, diameter, length, number, name,
                    extras ? RowExtras::Of(*extras) : RowExtras()) {}

// As with steel, the one count given fills both the base row and number_.
CBoltMaterial::CBoltMaterial(int material, int boltType, int boltGrade, double diameter, double length, int number,
                             const CString& name, RowExtras extras)
    : CRowBase(10, name, number, std::move(extras)),
      material_(material),
      boltType_(boltType),
      boltGrade_(boltGrade),
      diameter_(diameter),
      length_(length),
      number_(number) {}

CBoltMaterial::CBoltMaterial(const CBoltMaterial& source, bool sameIdentity)
    : CRowBase(source, sameIdentity),
      material_(source.material_),
      boltType_(source.boltType_),
      boltGrade_(source.boltGrade_),
      diameter_(source.diameter_),
      length_(source.length_),
      number_(source.number_) {}

void CBoltMaterial::Serialize(CArchive& ar) {
    CPvStlbarBase::Serialize(ar);
    if (ar.IsStoring()) {
        // The count stored here is number_, the one CountOutOfRange checks before it turns to the
        // base row's.
        ar << material_ << boltType_ << boltGrade_ << diameter_ << length_ << number_;
    } else {
        ar >> material_ >> boltType_ >> boltGrade_ >> diameter_ >> length_ >> number_;
    }
    SerializeTail(ar);
}

CPvStlbarBase* CBoltMaterial::Clone(bool sameIdentity, bool) const { return new CBoltMaterial(*this, sameIdentity); }

std::optional<MEMBERMODEL::Pieces> CBoltMaterial::CountOutOfRange() const {
    if (!MEMBERMODEL::IsCount(number_)) return number_;
    return CRowBase::CountOutOfRange();
}

CString CBoltMaterial::GetColumnText(int index) const {
    switch (index) {
        case 0: return Number(material_);
        case 1: return Number(boltType_);
        case 2: return Number(boltGrade_);
        case 3: return Number("%.1f", diameter_);
        case 4: return Number("%.1f", length_);
        case 5: return Number(number_);
        case 6: return name_;
        default: return CString();
    }
}

void CBoltMaterial::AppendRowTexts(int, CStringArray* out) const {
    if (!out) return;
    out->Add(Number(id_));
    // The bolt grid's codes run in column order, so taking one away is enough: code 4 gives column
    // 3, the diameter. A code outside 1 to 7 ends in the default case and adds an empty text,
    // which keeps the tag last.
    for (int code : CMyTop::BoltColumns()) out->Add(GetColumnText(code - 1));
    out->Add(Number(assis_.tag));
}

bool CBoltMaterial::GridChange(int column, const CString& value) {
    // Three of the columns hold codes, and the project's setting is refused for all of them. The
    // other columns take their text as it is given.
    const bool keepSetting = value == kProjectSetting;
    switch (column) {
        case 1: return !keepSetting && ChangeField(material_, static_cast<LONG>(atoi(value)));
        case 2: return !keepSetting && ChangeField(boltType_, static_cast<LONG>(atoi(value)));
        case 3: return !keepSetting && ChangeField(boltGrade_, static_cast<LONG>(atoi(value)));
        case 4: return ChangeNumber(diameter_, value);
        case 5: return ChangeLength(length_, value);
        case 6: return ChangeCount(number_, value);
        case 7: return ChangeField(name_, value);
        default: return false;
    }
}

bool CBoltMaterial::IsSameData(const CPvStlbarBase& other) const {
    return BothPlaced(*this, other) && SameValues(other);
}

bool CBoltMaterial::SameValues(const CPvStlbarBase& other) const {
    const CBoltMaterial* row = OtherOfClass(*this, other);
    return row && name_ == row->name_ && material_ == row->material_ && boltType_ == row->boltType_ &&
           boltGrade_ == row->boltGrade_ && Near(diameter_, row->diameter_) && Near(length_, row->length_) &&
           number_ == row->number_ && SameExtras(*row);
}

// The texts as BoltRowAt reads them: material, type, grade, diameter, length, count,
// name, then four extras.
bool CBoltMaterial::SameAsTexts(const CStringArray& t, INT_PTR at) const {
    // Reads eleven texts, from at to at + 10, the last four being the extras. The name is tested
    // first, before any text has to be turned into a number.
    return name_ == t[at + 6] && material_ == TextToInt(t[at]) && boltType_ == TextToInt(t[at + 1]) &&
           boltGrade_ == TextToInt(t[at + 2]) && Near(diameter_, TextToDouble(t[at + 3])) &&
           Near(length_, TextToDouble(t[at + 4])) && number_ == TextToInt(t[at + 5]) && SameExtrasAt(t, at + 7, 4);
}

CString* CBoltMaterial::GetExtraValue(CString* out, int index) const {
    // The list's order is the index callers use: 0 and 1 mean the same as for steel rows, and 2
    // exists only for bolts. A key added here needs the bound in the next line raised.
    static const char* const keys[] = {"MATNAME", "BAK", "MATERIAL"};
    *out = (index >= 0 && index < 3) ? FindExtraValue(keys[index], Extras()) : CString();
    return out;
}

// ---- CCalItemRes ----

CCalItemRes::CCalItemRes() : CRowBase(11, CString(), 1, RowExtras()) {}

// An item's base count is fixed at 1; its amount is the quantity.
CCalItemRes::CCalItemRes(const CString& handle, const CString& calcItem, const CString& unit, double quantity,
                         const CString& formula, int floorNo, SharedText attPath, const CString& position,
                         const CString& name, RowExtras extras)
    : CRowBase(11, name, 1, std::move(extras)),
      handle_(handle),
      calcItem_(calcItem),
      unit_(unit),
      quantity_(quantity),
      formula_(formula),
      floorNo_(floorNo),
      attPath_(std::move(attPath)),
      position_(position) {}

// Floor, path and position are resolved through the source's place in the tree, not copied from
// its fields, because the copy may stand outside the tree, where it can no longer ask a parent.
CCalItemRes::CCalItemRes(const CCalItemRes& source, bool sameIdentity)
    : CRowBase(source, sameIdentity),
      handle_(source.handle_),
      calcItem_(source.calcItem_),
      unit_(source.unit_),
      quantity_(source.quantity_),
      formula_(source.formula_),
      floorNo_(source.FloorNoOrKept()),
      attPath_(source.PathText()),
      position_(source.GetPosition()) {}

void CCalItemRes::Serialize(CArchive& ar) {
    CPvStlbarBase::Serialize(ar);
    if (ar.IsStoring()) {
        // What is written are the stored fields, not the answers of GetFloorNo, GetAttNameText and
        // GetPosition. The path goes out as a plain string and comes back as a shared text.
        ar << handle_ << calcItem_ << unit_ << quantity_ << formula_ << floorNo_;
        ar.WriteString(attPath_.view());
        ar << position_;
    } else {
        ar >> handle_ >> calcItem_ >> unit_ >> quantity_ >> formula_ >> floorNo_;
        attPath_ = ReadSharedText(ar);
        ar >> position_;
    }
    SerializeTail(ar);
}

CPvStlbarBase* CCalItemRes::Clone(bool sameIdentity, bool) const { return new CCalItemRes(*this, sameIdentity); }

namespace {
// The graphic component a calculation item belongs to, if any.
const CPvStlbarBase* GraphicParent(const CPvStlbarBase& row) {
    const CPvStlbarBase* parent = row.GetParent();
    // Under a parent of another kind, or under none, the answer is null, and the callers then use
    // the item's own path and position.
    return (parent && (parent->GetKind() == PV_PICCOM || parent->GetKind() == PV_ACCPICCOM)) ? parent : nullptr;
}
}  // namespace

CString CCalItemRes::GetAttNameText() const {
    const CPvStlbarBase* parent = GraphicParent(*this);
    // Under a graphic component the path is read from it at each call, so a change there shows at
    // once; attPath_ counts only without one.
    return parent ? parent->GetAttNameText() : CString(attPath_.view());
}

// The path a copy keeps: the graphic component's (shared with it when a CPicCom2, as
// every item is), else this item's.
SharedText CCalItemRes::PathText() const {
    const CPvStlbarBase* parent = GraphicParent(*this);
    if (!parent) return attPath_;
    // The exact type test is what makes the static_cast valid. For another class the path is only
    // available as a string, so the next line turns it into a shared text.
    if (typeid(*parent) == typeid(CPicCom2)) return static_cast<const CPicCom2*>(parent)->AttPathText();
    return SharedTextPool::ShareRecent(parent->GetAttNameText().view());
}

CString CCalItemRes::GetPosition() const {
    const CPvStlbarBase* parent = GraphicParent(*this);
    if (!parent) return position_;
    // Graphic components are CPicCom2 (every copy of an item asks): the cast across to the
    // interface only for another class.
    if (typeid(*parent) == typeid(CPicCom2)) return static_cast<const CPicCom2*>(parent)->GetPosition();
    const auto* component = dynamic_cast<const MEMBERMODEL::IComponent*>(parent);
    // A graphic parent without the interface cannot give a position, so the stored one is used.
    return component ? component->GetPosition() : position_;
}

// The floor's name is read as its number: "3" gives 3. An item outside any floor has an empty name
// and gives 0, not floorNo_; FloorNoOrKept tells the two cases apart.
int CCalItemRes::GetFloorNo() const { return atoi(GetFloorName()); }

// A copy takes the floor the item stands in; an item out of every floor (the copy an
// owed explosion keeps of a member) hands on the number it was given, as its path and
// position hand on theirs, so that a copy made from it later names the member's floor.
int CCalItemRes::FloorNoOrKept() const {
    const CString floor = GetFloorName();
    // With floorNo_ at 5, an item standing on floor "3" gives 3, and one outside every floor gives
    // 5.
    return floor.IsEmpty() ? floorNo_ : atoi(floor);
}

CString CCalItemRes::GetColumnText(int index) const {
    switch (index) {
        case 0: return handle_;
        case 1: return calcItem_;
        case 2: return unit_;
        // Six decimals are finer than kSameTolerance, so a quantity handed out as text and read
        // back still counts as the same: 12.3456 becomes "12.345600".
        case 3: return Number("%f", quantity_);
        case 4: return formula_;
        case 5: return Number(GetFloorNo());
        case 6: return GetAttNameText();
        case 7: return GetPosition();
        // The remark, so it survives handing the row out and back in as texts.
        case 8: return name_;
        default: return CString();
    }
}

bool CCalItemRes::IsSameData(const CPvStlbarBase& other) const { return BothPlaced(*this, other) && SameValues(other); }

bool CCalItemRes::SameValues(const CPvStlbarBase& other) const {
    const CCalItemRes* row = OtherOfClass(*this, other);
    // Handle, floor, path and position are not compared, so equal items on different floors count
    // as the same here. A "HANDLE" among the extras does count, as the whole list is compared.
    return row && name_ == row->name_ && calcItem_ == row->calcItem_ && unit_ == row->unit_ &&
           Near(quantity_, row->quantity_) && formula_ == row->formula_ && SameExtras(*row);
}

// The texts as CalcItemAt reads them: handle, item, unit, quantity, formula, floor,
// path, position (those three not compared), name, then two extras.
bool CCalItemRes::SameAsTexts(const CStringArray& t, INT_PTR at) const {
    // Reads up to at + 10, so eleven texts must follow from at. Texts 0 and 5 to 7 are skipped, in
    // line with SameValues.
    return name_ == t[at + 8] && calcItem_ == t[at + 1] && unit_ == t[at + 2] &&
           Near(quantity_, TextToDouble(t[at + 3])) && formula_ == t[at + 4] && SameExtrasAt(t, at + 9, 2);
}

// The indexes differ from those of the other rows: 0 is the remark here, where steel and bolts
// give the material's name.
CString* CCalItemRes::GetExtraValue(CString* out, int index) const {
    *out = index == 0 ? FindExtraValue("BAK", Extras()) : index == 1 ? FindExtraValue("HANDLE", Extras()) : CString();
    return out;
}
