#pragma once
// The material rows a wizard hands the component model, six texts a row:
//   steel: section kind, size, length (mm), steel grade, count, remark;
//   bolts: kind, grade, diameter ("M20" or "20"), length (mm), count, remark.
// The model reads lengths and counts as the C library reads numbers, so a text it would
// misread ("abc" as 0, "2.5" pieces as 2, "1e9" as 1) must not reach it: the rows of a
// rule are made here, checked, and refused with the reason when they do not hold.

#include <optional>

#include "CalcRuleReader/CalcRuleReader.h"
#include "CalcRuleReader_export.h"

namespace pv::rules {

inline constexpr int kMaterialRowFields = 6;
// The two kinds of material row a rule file gives, as its records' kind numbers them.
enum MaterialRowKind : int { kSteelRows = 0, kBoltRows = 1 };
// The fields of a row by their place, counted from 1 as the rule file numbers its items.
enum SteelRowField : int { kSteelKind = 1, kSteelSize, kSteelLength, kSteelGrade, kSteelCount, kSteelRemark };
enum BoltRowField : int { kBoltKind = 1, kBoltGrade, kBoltDiameter, kBoltLength, kBoltCount, kBoltRemark };
// The most pieces one row may count: any count above is a typing mistake (and its
// text would be written with an exponent).
inline constexpr int kMostPieces = 999999;

// Why rows could not be made: the parameters behind the field at fault (none when the
// rule file itself is at fault) and what is wrong.
struct RowFault {
    CStringArray parameters;
    CString why;
};

// The first fault of the rows one evaluation of a kind (a MaterialRowKind) made, fields
// telling of rows one for one; nothing when every row holds: six fields, every value
// made, lengths (and bolt diameters) numbers above 0, counts whole numbers of digits from
// 0 to kMostPieces.
CALCRULEREADER_EXPORT std::optional<RowFault> FirstRowFault(int kind, const CStringArray& rows,
                                                            const std::vector<EvaluatedField>& fields);

// Reads the parser's rule file anew and evaluates its steel and bolt rows with the
// values given, appending them to steel and bolts; when the file cannot be read (its
// problems, one a line) or a row does not hold, nothing is appended and the fault is
// returned.
CALCRULEREADER_EXPORT std::optional<RowFault> MakeMaterialRows(IComCalRuleParser& parser, const CStringArray& values,
                                                               CStringArray& steel, CStringArray& bolts);

}  // namespace pv::rules
