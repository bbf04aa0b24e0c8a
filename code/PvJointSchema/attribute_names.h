/*
 * Holds the attribute names in one place, so that the code loading a descriptor and the code
 * saving it use the same text. The names are part of the stored format: changing one makes
 * existing definitions load without that value. As inline constants they can be included in many
 * source files without duplicate definitions.
 */
#pragma once
// The attribute names of the node definition's elements and the rules their readers share.

namespace pv::jointschema {

inline constexpr char kAttach1Attribute[] = "attach1";
inline constexpr char kAttach2Attribute[] = "attach2";
inline constexpr char kAttach3Attribute[] = "attach3";
// CBoltDesc stores the grade as the decimal number of its enum value, and the material below
// likewise.
inline constexpr char kBoltGradeAttribute[] = "boltgrade";
inline constexpr char kBoltTypeAttribute[] = "bolttype";
inline constexpr char kDefineByAttribute[] = "defineby";
inline constexpr char kDiamAttribute[] = "diam";
// The texts of these three are shorter than the constants' names suggest; the text is what counts
// in the stored data.
inline constexpr char kDianBanLenAttribute[] = "dlen";
inline constexpr char kDianBanThickAttribute[] = "dthick";
inline constexpr char kDianBanWidthAttribute[] = "dwidth";
inline constexpr char kDirectUsedAttribute[] = "directused";
inline constexpr char kFatherAttribute[] = "father";
inline constexpr char kFatherIndexAttribute[] = "fatherindex";
inline constexpr char kFatherNameAttribute[] = "fathername";
inline constexpr char kFirstIndexAttribute[] = "firstindex";
inline constexpr char kFormatTypeAttribute[] = "formattype";
inline constexpr char kKindAttribute[] = "kind";
// Separate from "lenexp" below: CBoltDesc keeps its length expression under "len".
inline constexpr char kLenAttribute[] = "len";
inline constexpr char kLenExpAttribute[] = "lenexp";
inline constexpr char kLinkPlanesAttribute[] = "linkplanes";
inline constexpr char kLinkToAttribute[] = "linkto";
inline constexpr char kMaterialAttribute[] = "material";
inline constexpr char kNameAttribute[] = "name";
inline constexpr char kNodeTypeAttribute[] = "nodetype";
// CBoltDesc reads this as text and not as an integer, since it may hold an expression.
inline constexpr char kNumAttribute[] = "num";
inline constexpr char kPlaneAttribute[] = "plane";
inline constexpr char kPlanesAttribute[] = "planes";
inline constexpr char kPointAttribute[] = "point";
inline constexpr char kPriorFlagAttribute[] = "priorflag";
inline constexpr char kRotateAnglesAttribute[] = "rotangles";
inline constexpr char kSecTypeAttribute[] = "sectype";
inline constexpr char kSecondIndexAttribute[] = "secondindex";
inline constexpr char kSectAttribute[] = "sect";
inline constexpr char kSectDescAttribute[] = "sectdesc";
inline constexpr char kShowNameAttribute[] = "showname";
inline constexpr char kShowValueAttribute[] = "showvalue";
inline constexpr char kThickExpAttribute[] = "thickexp";
inline constexpr char kTypeAttribute[] = "type";
inline constexpr char kValueAttribute[] = "value";
inline constexpr char kVarItemAttribute[] = "varitem";
// Capitalised unlike the others, and XML names are case-sensitive, so the spelling must stay.
inline constexpr char kVersionAttribute[] = "Version";
inline constexpr char kWidthExpAttribute[] = "widthexp";

// Bolts clamp at least two parts.
inline constexpr int kMinBoltPlaneCount = 2;

}  // namespace pv::jointschema
