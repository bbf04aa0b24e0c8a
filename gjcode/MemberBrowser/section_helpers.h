#pragma once
// The codes the component model stores for section kinds, steel grades, bolt kinds and
// bolt grades, turned into the names users see and back; the option lists of the grids'
// combo cells; default sizes and the single weight and area of a steel row.

#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace memberbrowser {

// What a combo shows in place of the "other" entry: the project's setting applies.
inline constexpr const char* kProjectSetting = "随工程设置";

int SectionKindCode(const CString& name);  // -1 when unknown
CString SectionKindName(int code);  // "错误型钢" when unknown
int SteelGradeCode(const CString& name);  // 6 when unknown
CString SteelGradeName(int code);  // "OtherMat" when unknown
int BoltGradeCode(const CString& name);  // 9 when unknown
CString BoltGradeName(int code);  // "其它等级" when unknown
int BoltKindCode(const CString& name);  // 6 when unknown
CString BoltKindName(int code);  // "其它类型" when unknown
// The stored form: the code as decimal text.
CString SteelGradeNameOfText(const CString& codeText);
CString BoltGradeNameOfText(const CString& codeText);
CString BoltKindNameOfText(const CString& codeText);
CString SectionKindNameOfText(const CString& codeText);

bool IsPlateKind(const CString& kindName);
bool IsTrapezoidPlateKind(const CString& kindName);
bool IsPatternedPlateKind(const CString& kindName);
bool IsAnchorKind(const CString& boltKindName);

// Option lists (each emptied first).
void SteelGradeOptions(CStringArray& out);
void BoltKindOptions(CStringArray& out, bool anchor);
void BoltGradeOptions(CStringArray& out, bool anchor);
void DiameterOptions(CStringArray& out, bool anchor);

// The name of the kind's first catalogue size (patterned plates: without "δ", with
// "*100"); empty when the kind is unknown or has no size.
CString DefaultSize(const CString& kindName);
// True when the project's bill-item option "CAL_Option3" is "按梯形"; read at every call.
bool UseTrapezoid();
// Weight or area of one piece of a steel row; false (value untouched) when the section
// is not in the catalogue.
bool RowSingleWeight(double& value, const CString& kindName, const CString& sizeText, const CString& lengthText);
bool RowSingleArea(double& value, const CString& kindName, const CString& sizeText, const CString& lengthText);
CString PlateSizeText(const CString& width, const CString& thickness);
CString TrapezoidSizeText(const CString& height1, const CString& height2, const CString& thickness);
// A weight or an area as it is shown and stored: three decimals.
CString FigureText(double value);
// The value of the first name/value pair of that name, else the default.
CString ParamValue(const CString& name, const CStringArray& pairs, const CString& fallback);

}  // namespace memberbrowser
