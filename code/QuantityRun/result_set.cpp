#include "QuantityRun/CalResultSet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "PvAttribStore/InterItem.h"
#include "QuantityRun/NumberText.h"

namespace {

// Every object hands over a dozen numbers: written without a formatted print, in the
// texts "%d" and "%.3f" give.
template <typename... Format>
CString NumberText(Format... format) {
    char buffer[400];  // a double's whole digits, three decimals and the sign fit
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, format...);
    return error == std::errc() ? CString(std::string_view(buffer, static_cast<std::size_t>(end - buffer))) : CString();
}

CString Integer(int value) { return NumberText(value); }

// "%.3f": the value's thousandths rounded to the nearest, written with the point before the
// last three digits. They are worked out in doubles where that is provably the exact
// rounding: below 1e12 the thousandths are whole doubles, and the fused multiply-add leaves
// the scaled value's distance to them with one rounding only, so a distance well under a
// half means no other integer is nearer and no tie is to be broken. Anything else (near a
// half, large, not finite) goes through the library's exact conversion.
CString ThreeDecimals(double value) {
    const double magnitude = std::fabs(value);
    if (magnitude < 1e12) {
        const double thousandths = std::nearbyint(magnitude * 1000);
        if (std::fabs(std::fma(magnitude, 1000.0, -thousandths)) < 0.49) {
            const auto whole = static_cast<std::uint64_t>(thousandths);
            char buffer[32];
            char* at = buffer;
            if (std::signbit(value)) *at++ = '-';
            at = std::to_chars(at, buffer + sizeof buffer, whole / 1000).ptr;
            const auto fraction = static_cast<unsigned>(whole % 1000);
            *at++ = '.';
            *at++ = static_cast<char>('0' + fraction / 100);
            *at++ = static_cast<char>('0' + fraction / 10 % 10);
            *at++ = static_cast<char>('0' + fraction % 10);
            return CString(std::string_view(buffer, static_cast<std::size_t>(at - buffer)));
        }
    }
    return NumberText(value, std::chars_format::fixed, 3);
}

// A bolt or steel row ends with its comment and the pairs the tree keeps with the row.
CString* WriteNamePairs(CString* out, const CString& comment, const CString& matName) {
    *out++ = comment;
    *out++ = "MATNAME";
    *out++ = matName;
    *out++ = "BAK";
    *out++ = "";
    return out;
}

// Room for `count` strings from `at` on, the array sized to end with them: where they are
// to be written. The strings before `at` stay, and so do those it holds from `at` on, which
// keep their room for the texts written over them.
CString* RoomAt(CStringArray& strings, INT_PTR at, INT_PTR count) {
    strings.SetSize(at + count);
    return strings.GetData() + at;
}

// Room for `count` strings at the end of the array.
CString* GrowBy(CStringArray& strings, INT_PTR count) { return RoomAt(strings, strings.GetSize(), count); }

// Every row's strings written from `at` on, the array sized once for all of them.
template <class Row>
void WriteRows(const std::vector<std::unique_ptr<Row>>& rows, CStringArray& strings, INT_PTR at) {
    CString* out = RoomAt(strings, at, static_cast<INT_PTR>(rows.size()) * Row::kStringCount);
    for (const auto& row : rows) out = row->WriteStrings(out);
}

// The rows of the sets of objects calculated before on this thread, given back when their
// set goes: a run calculates thousands of objects one after another, and the next object's
// rows are taken from them and written over, their texts in the room the texts before had,
// instead of each row and each of its texts asking the heap anew. A few dozen of each kind
// are kept (no object has more rows), and the room of one list of each kind.
template <class Row>
struct Spares {
    static constexpr std::size_t kKept = 64;
    std::vector<std::unique_ptr<Row>> rows;
    std::vector<std::unique_ptr<Row>> list;  // empty, with room
};

struct SpareRows {
    Spares<CCalRowItem> items;
    Spares<CCalRowBolt> bolts;
    Spares<CCalRowSteel> steels;
    ~SpareRows();

    Spares<CCalRowItem>& Of(const CCalRowItem*) { return items; }
    Spares<CCalRowBolt>& Of(const CCalRowBolt*) { return bolts; }
    Spares<CCalRowSteel>& Of(const CCalRowSteel*) { return steels; }
};

// Set when the thread's spare rows are gone: a set dropped after that frees its rows.
thread_local bool spareRowsGone = false;
thread_local SpareRows spareRows;

SpareRows::~SpareRows() { spareRowsGone = true; }

template <class Row>
Spares<Row>* SparesOfThread() {
    return spareRowsGone ? nullptr : &spareRows.Of(static_cast<const Row*>(nullptr));
}

// A row added at the end of the list: a spare one (its fields to be written over, every one
// of them), else a new one. An object's first row of a kind makes room for a few: most have
// two or three, which would otherwise move the list twice.
template <class Row>
Row& AddedRow(std::vector<std::unique_ptr<Row>>& rows) {
    constexpr std::size_t kFirstRoom = 4;
    Spares<Row>* const spare = SparesOfThread<Row>();
    if (rows.capacity() == 0) {
        if (spare != nullptr && spare->list.capacity() != 0)
            rows.swap(spare->list);
        else
            rows.reserve(kFirstRoom);
    }
    if (spare == nullptr || spare->rows.empty()) return *rows.emplace_back(std::make_unique<Row>());
    rows.push_back(std::move(spare->rows.back()));
    spare->rows.pop_back();
    return *rows.back();
}

template <class Row>
void GiveBack(std::vector<std::unique_ptr<Row>>& rows) {
    Spares<Row>* const spare = SparesOfThread<Row>();
    if (spare != nullptr)
        for (auto& row : rows)
            if (spare->rows.size() < Spares<Row>::kKept) spare->rows.push_back(std::move(row));
    rows.clear();
    if (spare != nullptr && spare->list.capacity() == 0) rows.swap(spare->list);
}

// The shortest text that reads back as `value`, as std::to_chars writes it, where that is a
// decimal of at most seven places written without an exponent: most weights and areas are
// sizes of a tenth times values per metre of a thousandth. Below 1e8 the doubles lie closer
// than half a ten-millionth, so at most one decimal of seven places reads back as the value;
// it is the one whose ten-millionths are the value's rounded, when their quotient by 1e7 (a
// whole number under 2^53 and a power of ten: exact doubles, one correctly rounded division)
// is the value again. With its trailing zeros left off it has the fewest digits of any text
// that reads back as the value (a text of fewer would be another such decimal, or a power of
// ten). The library writes it so when that is shorter than its exponent form; anything else
// (more places, larger or tiny values, an exponent form as short or shorter) is false.
bool ShortestFixed(double value, char* buffer, char*& end) {
    constexpr double kScale = 1e7;
    constexpr int kPlaces = 7;
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-7 && magnitude < 1e8)) return false;
    const double scaled = std::nearbyint(magnitude * kScale);
    if (scaled / kScale != magnitude) return false;
    auto digits = static_cast<std::uint64_t>(scaled);
    int places = kPlaces;
    while (places > 0 && digits % 10 == 0) {
        digits /= 10;
        --places;
    }
    char text[24];
    const int count = static_cast<int>(std::to_chars(text, text + sizeof text, digits).ptr - text);
    // The fixed form: whole digits, or "0." and zeros before the digits, or a point among them.
    const int fixedLength = places == 0 ? count : places >= count ? 2 + places : count + 1;
    // The exponent form: the significant digits (a whole number's trailing zeros left off),
    // a point after the first when more follow, and "e", a sign and two digits.
    int significant = count;
    while (significant > 1 && text[significant - 1] == '0') --significant;
    const int exponent = count - 1 - places;
    const int exponentDigits = exponent <= -100 || exponent >= 100 ? 3 : 2;
    const int scientificLength = significant + (significant > 1 ? 1 : 0) + 2 + exponentDigits;
    if (fixedLength >= scientificLength) return false;
    char* at = buffer;
    if (std::signbit(value)) *at++ = '-';
    if (places == 0) {
        at = std::copy(text, text + count, at);
    } else if (places >= count) {
        *at++ = '0';
        *at++ = '.';
        at = std::fill_n(at, places - count, '0');
        at = std::copy(text, text + count, at);
    } else {
        at = std::copy(text, text + count - places, at);
        *at++ = '.';
        at = std::copy(text + count - places, text + count, at);
    }
    end = at;
    return true;
}

}  // namespace

CString ExactNumberText(double value) {
    if (value == 0) value = 0;  // no "-0"
    char buffer[32];
    char* end = nullptr;
    if (!ShortestFixed(value, buffer, end)) end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return CString(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

namespace {

// The number texts of a run's rows, kept by value in a table of fixed size for each way of
// writing them, each value in the place its bits hash to (the last written there stays): the
// members of a size and length share their figures, and every later run writes the same
// members' figures again, so most texts are copied from the table, not worked out again.
template <CString (*Write)(double)>
const CString& KeptText(double value) {
    struct Kept {
        std::uint64_t bits = 0;
        bool written = false;
        CString text;
    };
    constexpr int kPlaceBits = 12;
    thread_local std::vector<Kept> kept(std::size_t{1} << kPlaceBits);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Kept& place = kept[(bits * 0x9E3779B97F4A7C15ull) >> (64 - kPlaceBits)];
    if (!place.written || place.bits != bits) {
        place.bits = bits;
        place.written = true;
        place.text = Write(value);
    }
    return place.text;
}

}  // namespace

void CCalRowItem::AppendStrings(CStringArray& strings) const { WriteStrings(GrowBy(strings, kStringCount)); }

CString* CCalRowItem::WriteStrings(CString* out) const {
    *out++ = handle;
    *out++ = itemName;
    *out++ = unit;
    *out++ = KeptText<ThreeDecimals>(value);
    *out++ = valueText;
    *out++ = Integer(floorNumber);
    *out++ = attName;
    *out++ = position;
    *out++ = comment;
    *out++ = "BAK";
    *out++ = "";
    return out;
}

void CCalRowBolt::AppendStrings(CStringArray& strings) { WriteStrings(GrowBy(strings, kStringCount)); }

CString* CCalRowBolt::WriteStrings(CString* out) {
    comment = matName;
    *out++ = Integer(steelCode);
    *out++ = Integer(boltKind);
    *out++ = Integer(boltGrade);
    *out++ = KeptText<ThreeDecimals>(diameter);
    *out++ = FormatOneDecimal(length);
    *out++ = Integer(count);
    return WriteNamePairs(out, comment, matName);
}

void CCalRowSteel::AppendStrings(CStringArray& strings) { WriteStrings(GrowBy(strings, kStringCount)); }

CString* CCalRowSteel::WriteStrings(CString* out) {
    comment = matName;
    *out++ = Integer(sectionKind);
    *out++ = sizeText;
    *out++ = Integer(steelCode);
    *out++ = KeptText<ThreeDecimals>(length);
    // The model files this string as the row's formula; peers read it there.
    *out++ = lengthText;
    // Copied over the strings' texts, in their room.
    CString* const weightText = out;
    *out++ = KeptText<ExactNumberText>(unitWeight);
    CString* const areaText = out;
    *out++ = KeptText<ExactNumberText>(unitArea);
    *out++ = Integer(count);
    // A row of one piece has its totals equal to its unit figures: their texts are the same.
    *out++ = totalWeight == unitWeight ? *weightText : KeptText<ExactNumberText>(totalWeight);
    *out++ = totalArea == unitArea ? *areaText : KeptText<ExactNumberText>(totalArea);
    return WriteNamePairs(out, comment, matName);
}

CCalResultSet::~CCalResultSet() {
    GiveBack(items_);
    GiveBack(bolts_);
    GiveBack(steels_);
}

void CCalResultSet::AddItemRow(const CString& handle, const CString& itemName, const CString& unit, double value,
                               const CString& valueText, int floorNumber, const CString& attName,
                               const CString& position, const CString& comment) {
    CCalRowItem& row = AddedRow(items_);
    row.handle = handle;
    row.itemName = itemName;
    row.unit = unit;
    row.value = value;
    row.valueText = valueText;
    row.floorNumber = floorNumber;
    row.attName = attName;
    row.position = position;
    row.comment = comment;
}

void CCalResultSet::AddBoltRow(CString matName, int steelCode, int boltKind, int boltGrade, double diameter,
                               double length, int count, CString comment) {
    CCalRowBolt& row = AddedRow(bolts_);
    row.matName = std::move(matName);
    row.steelCode = steelCode;
    row.boltKind = boltKind;
    row.boltGrade = boltGrade;
    row.diameter = diameter;
    row.length = length;
    row.count = count;
    row.comment = std::move(comment);
}

void CCalResultSet::AddSteelRow(const CString& matName, int sectionKind, const CString& sizeText, int steelCode,
                                double length, const CString& lengthText, double unitWeight,
                                const CString& weightFormula, double unitArea, const CString& areaFormula, int count,
                                double totalWeight, double totalArea, const CString& comment) {
    CCalRowSteel& row = AddedRow(steels_);
    row.matName = matName;
    row.sectionKind = sectionKind;
    row.sizeText = sizeText;
    row.steelCode = steelCode;
    row.length = length;
    row.lengthText = lengthText;
    row.unitWeight = unitWeight;
    row.weightFormula = weightFormula;
    row.unitArea = unitArea;
    row.areaFormula = areaFormula;
    row.count = count;
    row.totalWeight = totalWeight;
    row.totalArea = totalArea;
    row.comment = comment;
}

void CCalResultSet::SumSteelRows(double& weight, double& area) const {
    weight = 0;
    area = 0;
    for (const auto& row : steels_) {
        weight += row->totalWeight;
        area += row->totalArea;
    }
}

void CCalResultSet::SumSteelRows(double& weight, double& area, CString& weightText, CString& areaText) const {
    SumSteelRows(weight, area);
    // The last row's formulas: copied once, not row after row.
    weightText = steels_.empty() ? CString() : steels_.back()->weightFormula;
    areaText = steels_.empty() ? CString() : steels_.back()->areaFormula;
}

bool CCalResultSet::ToStringArrays(CStringArray& pairs, CStringArray& items, CStringArray& bolts,
                                   CStringArray& steels) {
    const CString keys[] = {"AM_SectType", "AM_SectSize"};
    CString values[2];
    CInterItem::GetAttVals(m_strAttName, keys, values);
    return ToStringArrays(values[0], values[1], pairs, items, bolts, steels);
}

bool CCalResultSet::ToStringArrays(const CString& sectType, const CString& sectSize, CStringArray& pairs,
                                   CStringArray& items, CStringArray& bolts, CStringArray& steels) {
    WriteStringArrays(sectType, sectSize, pairs, items, bolts, steels, false);
    return true;
}

void CCalResultSet::WriteStringArraysOver(const CString& sectType, const CString& sectSize, CStringArray& pairs,
                                          CStringArray& items, CStringArray& bolts, CStringArray& steels) {
    WriteStringArrays(sectType, sectSize, pairs, items, bolts, steels, true);
}

void CCalResultSet::WriteStringArrays(const CString& sectType, const CString& sectSize, CStringArray& pairs,
                                      CStringArray& items, CStringArray& bolts, CStringArray& steels, bool over) {
    const auto at = [over](const CStringArray& strings) { return over ? INT_PTR{0} : strings.GetSize(); };
    CString* pair = RoomAt(pairs, at(pairs), 4);
    *pair++ = "SECTYPE";
    *pair++ = sectType;
    *pair++ = "SECSIZE";
    *pair = sectSize;
    WriteRows(items_, items, at(items));
    WriteRows(bolts_, bolts, at(bolts));
    WriteRows(steels_, steels, at(steels));
}
