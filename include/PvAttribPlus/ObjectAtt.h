#pragma once
// Attribute paths and values of drawing objects. A drawing object names its
// component item by an attribute path: the folder name path in the attribute
// store and the item name ("钢结构\梁\主梁\GL-1"). Its folder path (detail path)
// is the text before the last backslash, its speciality the first component of
// that; index paths have the same shape with node indexes of the system
// attribute tree.
//
// The attribute path "Q0" stands for a wall kind: its detail path is
// "建筑\墙体\砼墙" and its "AM_QtThickness" is 0.01 without any lookup.
//
// Everything goes through the item facade of the attribute store and the path
// conversion of the system attribute tree; failures give empty texts, 0, -1 or
// false, and nothing is shown.

#include <array>

#include "PvAttribPlus_export.h"
#include "mfc/cstring.h"

class PVATTRIBPLUS_EXPORT CIObjectAtt {
public:
    CIObjectAtt() = delete;

    // The number of section parameters GetMainData gives.
    static constexpr int kMainDataCount = 12;

    // Item paths: name path to index path and back (empty when not converted).
    static CString getAttIndexPath(const CString& attPath);
    static CString getAttNamePath(const CString& indexPath);

    // Folder paths through the system attribute tree. getDetailPath drops the
    // tree's first component (its root) from the name path it finds.
    static CString getDetailIndexPath(const CString& detailPath);
    static CString getDetailPath(const CString& detailIndexPath);

    // The folder path of an attribute path, and its index path.
    static CString getAttDetailPath(const CString& attPath);
    static CString getAttDetailIndex(const CString& attPath);
    // The speciality: the first component of the folder path or its index path.
    static CString getAttSpecPath(const CString& attPath);
    static CString getAttSpecIndex(const CString& attPath);

    // The text after the last backslash; the whole text when there is none.
    static CString getDispName(const CString& path);

    // Whether the path begins with the prefix, ASCII letters compared without
    // case. A character comparison: "2\11" begins with "2\1".
    static bool IsSubPath(const CString& path, const CString& prefix);

    // The section code of the item (decimal value of its code text); 0 without
    // section information.
    static int getSectCode(const CString& attPath);
    // The number of section parameter n (counted from 0); 0 without section
    // information, with a negative code, or when there is no pair n.
    static double getSectParN(const CString& attPath, int n);
    // Sets all values to 0, then to the numbers of the first twelve section
    // parameters; returns the section code, or -1 (values 0) without section
    // information or with a negative code.
    static int GetMainData(const CString& attPath, std::array<double, kMainDataCount>& values);

    // An attribute value of the item, with the built-in thickness of "Q0".
    static bool GetAutoAttVal(const CString& attPath, const CString& key, CString& value);
    // The same; empty when there is none.
    static CString GetAutoAttVal(const CString& attPath, const CString& key);

    // The value of the first of the upper-height keys ("LE_XlpBuildHeight",
    // "LE_YpBuildHeight", ... "LE_QtBuildHeight") that the item has; false when
    // it has none of them.
    static bool GetSysUpHeight(const CString& attPath, CString& value);
};
