/*
 * Turns a parsed calculation rule and a set of user values into steel and bolt rows, or into one
 * fault that says why there are none. MakeMaterialRows drives the parser in a fixed order: parse,
 * look for file problems, set the values, evaluate each kind, then check its fields. FirstRowFault
 * walks those fields record by record, and the helpers above it judge one text by the place it
 * takes in its row. Rows are built in local arrays and reach the caller's only when both kinds
 * have passed, so a fault leaves the caller's arrays unchanged.
 */
#include "CalcRuleReader/MaterialRows.h"

#include "CalcRuleReader/NameValueList.h"
#include "PvProfiles/SectionKinds.h"

namespace pv::rules {

namespace {

// The rule a text is checked by, shared by both row kinds: a bolt's length and a steel length pass
// the same test.
enum class Field { Text, Size, Length, Count, Diameter };

// Items count from 1 within their record, as CRecordWrap::Evaluate numbers them. The kind is
// settled first because the two kinds lay out their items separately; a kind other than kSteelRows
// is read as bolts.
Field FieldOf(int kind, int item) {
    if (kind == kSteelRows) {
        switch (item) {
            case kSteelSize: return Field::Size;
            case kSteelLength: return Field::Length;
            case kSteelCount: return Field::Count;
            default: return Field::Text;
        }
    }
    switch (item) {
        case kBoltDiameter: return Field::Diameter;
        case kBoltLength: return Field::Length;
        case kBoltCount: return Field::Count;
        default: return Field::Text;
    }
}

bool IsCount(const CString& text) {
    CString digits = text;
    digits.Trim();
    // At most six digits, so the count stays within 999999. With digits alone allowed, "12" and
    // "0" pass while "-1", "2.0" and "1e2" do not.
    if (digits.IsEmpty() || digits.GetLength() > 6) return false;
    for (const char c : digits.view())
        if (c < '0' || c > '9') return false;
    return true;
}

secTypeAttdId KindOf(const CString& name) {
    for (const SecKindEntry& entry : GetSecKindTable())
        if (name == entry.name) return entry.code;
    return kSecKindError;
}

// Whether the text is exactly `count` numbers above 0 joined by the separator.
bool PositiveNumbers(const CString& text, char separator, int count) {
    CStringArray pieces;
    SplitAt(text, separator, pieces);
    // SplitAt keeps empty pieces, so "6*" gives two and fails on the empty second one, while
    // "6*200*3" gives three and fails here.
    if (pieces.GetSize() != count) return false;
    for (INT_PTR at = 0; at < pieces.GetSize(); ++at)
        if (const std::optional<double> number = PlainNumber(pieces[at]); !number || *number <= 0) return false;
    return true;
}

// Why the size cannot be weighed as the model weighs it; empty when it can. The plates
// are weighed from their size text, "thickness*width" (a trapezoid plate's width
// "(w1~w2)"), so a minus sign there would make a negative weight; every other kind is
// a name of the catalogue ("-6x60" is a flat bar), which the model looks up.
CString SizeProblem(const CString& kindName, const CString& text, const CString& piece) {
    const secTypeAttdId kind = KindOf(kindName);
    const bool plate =
        kind == kSecPlate || kind == kSecDiamondPlate || kind == kSecLentilPlate || kind == kSecRoundBeanPlate;
    if (!plate && kind != kSecTrapezoidPlate) return CString();
    bool sound = false;
    if (plate) {
        sound = PositiveNumbers(text, '*', 2);
    } else {
        // For "8*(100~200)" the star is at 1, the thickness is "8" and the widths are "(100~200)";
        // dropping the brackets leaves "100~200", which splits into 100 and 200.
        const int star = text.Find('*');
        CString widths = text.Mid(star + 1);
        widths.Trim();
        // A missing star gives -1 and an empty thickness gives 0, so one test refuses both before
        // Left is called.
        sound = star > 0 && PositiveNumbers(text.Left(star), '*', 1) && widths.Left(1) == "(" &&
                widths.Right(1) == ")" && PositiveNumbers(widths.Mid(1, widths.GetLength() - 2), '~', 2);
    }
    CString why;
    if (!sound)
        why.Format("%s的规格“%s”应为“厚*宽”%s，厚和宽为大于0的数", piece.GetString(), text.GetString(),
                   plate ? "" : "(宽为“(宽1~宽2)”)");
    return why;
}

// Why the text cannot stand in that field; empty when it can. The row's remark names
// the piece.
CString ProblemOf(Field field, const CString& text, const CString& piece) {
    CString why;
    switch (field) {
        case Field::Text:
        // SizeProblem has already judged the size: it needs the record's first field too, which
        // this function is not given.
        case Field::Size: break;
        case Field::Length:
            if (const std::optional<double> length = PlainNumber(text); !length || *length <= 0)
                why.Format("%s的长度“%s”应为大于0的数", piece.GetString(), text.GetString());
            break;
        case Field::Diameter: {
            CString number = text;
            number.Trim();
            // QUERY$boltdiam writes "M20", so one leading "M" is dropped; a plain "20" passes as
            // well, and "M" alone fails as an empty number.
            if (number.Left(1) == "M") number = number.Mid(1);
            if (const std::optional<double> diameter = PlainNumber(number); !diameter || *diameter <= 0)
                why.Format("%s的直径“%s”应为大于0的数", piece.GetString(), text.GetString());
            break;
        }
        case Field::Count:
            if (!IsCount(text))
                why.Format("%s的数量“%s”应为0到%d的整数", piece.GetString(), text.GetString(), kMostPieces);
            break;
    }
    return why;
}

}  // namespace

// Expects rows and fields to run in parallel, the text of fields[i] being rows[i]. Stops at the
// first fault in rule order.
std::optional<RowFault> FirstRowFault(int kind, const CStringArray& rows, const std::vector<EvaluatedField>& fields) {
    std::size_t start = 0;
    while (start < fields.size()) {
        std::size_t end = start;
        while (end < fields.size() && fields[end].record == fields[start].record) ++end;
        const int count = static_cast<int>(end - start);
        // Checked before single fields, because the code below takes the record's first text as
        // the kind name and its last as the remark. No input causes a wrong count, so the fault
        // names no parameters.
        if (count != kMaterialRowFields) {
            RowFault fault;
            fault.why.Format("计算规则的第%d条记录有%d项，材料行应有%d项", fields[start].record, count,
                             kMaterialRowFields);
            return fault;
        }
        const CString piece = rows[static_cast<INT_PTR>(end - 1)].IsEmpty()
                                  ? CString(kind == kSteelRows ? "钢材" : "螺栓")
                                  : rows[static_cast<INT_PTR>(end - 1)];
        for (std::size_t at = start; at < end; ++at) {
            const EvaluatedField& field = fields[at];
            // The step's own fault goes first: a failed step leaves an empty text, and the checks
            // below would only report that emptiness instead of its cause.
            CString why = field.fault;
            const Field kindOfField = FieldOf(kind, field.item);
            if (why.IsEmpty() && kindOfField == Field::Size)
                why = SizeProblem(rows[static_cast<INT_PTR>(start)], rows[static_cast<INT_PTR>(at)], piece);
            if (why.IsEmpty()) why = ProblemOf(kindOfField, rows[static_cast<INT_PTR>(at)], piece);
            if (why.IsEmpty()) continue;
            RowFault fault;
            // Copied in the step's order; for CAL the parameter at fault stands first.
            fault.parameters.Copy(field.parameters);
            fault.why = why;
            return fault;
        }
        start = end;
    }
    return std::nullopt;
}

std::optional<RowFault> MakeMaterialRows(IComCalRuleParser& parser, const CStringArray& values, CStringArray& steel,
                                         CStringArray& bolts) {
    // The data files' problems: the rule file's, or those of a table an evaluation read.
    const auto dataFault = [&parser]() -> std::optional<RowFault> {
        CStringArray problems;
        parser.GetReadProblems(problems);
        if (problems.IsEmpty()) return std::nullopt;
        RowFault fault;
        for (INT_PTR at = 0; at < problems.GetSize(); ++at) fault.why += (at ? "\n" : "") + problems[at];
        return fault;
    };
    parser.ParseRule();
    // Must come before evaluation: ParseRule drops the records of a damaged file, and evaluating
    // none would look like a rule that makes no rows.
    if (std::optional<RowFault> fault = dataFault()) return fault;
    parser.SetParaValues(values);
    // Indexed by kind, so kSteelRows and kBoltRows have to stay 0 and 1. Starting empty keeps each
    // array parallel to its fields.
    CStringArray made[2];
    for (const int kind : {kSteelRows, kBoltRows}) {
        std::vector<EvaluatedField> fields;
        parser.CalRecordsChecked(kind, &made[kind], &fields);
        // An empty value the table gave is no fault of the parameter it reaches.
        if (std::optional<RowFault> fault = dataFault()) return fault;
        if (std::optional<RowFault> fault = FirstRowFault(kind, made[kind], fields)) return fault;
    }
    steel.Append(made[kSteelRows]);
    bolts.Append(made[kBoltRows]);
    return std::nullopt;
}

}  // namespace pv::rules
