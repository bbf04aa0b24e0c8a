#include "CalcRuleReader/MaterialRows.h"

#include "CalcRuleReader/NameValueList.h"

namespace pv::rules {

namespace {

enum class Field { Text, Length, Count, Diameter };

Field FieldOf(int kind, int item) {
    if (kind == kSteelRows) {
        switch (item) {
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
    if (digits.IsEmpty() || digits.GetLength() > 6) return false;
    for (const char c : digits.view())
        if (c < '0' || c > '9') return false;
    return true;
}

// Why the text cannot stand in that field; empty when it can. The row's remark names
// the piece.
CString ProblemOf(Field field, const CString& text, const CString& piece) {
    CString why;
    switch (field) {
        case Field::Text: break;
        case Field::Length:
            if (const std::optional<double> length = PlainNumber(text); !length || *length <= 0)
                why.Format("%s的长度“%s”应为大于0的数", piece.GetString(), text.GetString());
            break;
        case Field::Diameter: {
            CString number = text;
            number.Trim();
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

std::optional<RowFault> FirstRowFault(int kind, const CStringArray& rows, const std::vector<EvaluatedField>& fields) {
    std::size_t start = 0;
    while (start < fields.size()) {
        std::size_t end = start;
        while (end < fields.size() && fields[end].record == fields[start].record) ++end;
        const int count = static_cast<int>(end - start);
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
            CString why = field.fault;
            if (why.IsEmpty()) why = ProblemOf(FieldOf(kind, field.item), rows[static_cast<INT_PTR>(at)], piece);
            if (why.IsEmpty()) continue;
            RowFault fault;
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
    parser.ParseRule();
    CStringArray problems;
    parser.GetReadProblems(problems);
    if (!problems.IsEmpty()) {
        RowFault fault;
        for (INT_PTR at = 0; at < problems.GetSize(); ++at) fault.why += (at ? "\n" : "") + problems[at];
        return fault;
    }
    parser.SetParaValues(values);
    CStringArray made[2];
    for (const int kind : {kSteelRows, kBoltRows}) {
        std::vector<EvaluatedField> fields;
        parser.CalRecordsChecked(kind, &made[kind], &fields);
        if (std::optional<RowFault> fault = FirstRowFault(kind, made[kind], fields)) return fault;
    }
    steel.Append(made[kSteelRows]);
    bolts.Append(made[kBoltRows]);
    return std::nullopt;
}

}  // namespace pv::rules
