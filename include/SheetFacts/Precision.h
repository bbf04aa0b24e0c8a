#pragma once
// How many decimals a quantity shows, by its unit: weights and thousand-units 3,
// counted units none, everything else 2.

#include <map>

#include "SheetFacts_export.h"
#include "mfc/cstring.h"

class SHEETFACTS_EXPORT CPrecision {
public:
    // Adds the unit unless the table holds it (the default table is filled first).
    static void Insert(const CString& unit, int decimals);
    // The unit's decimals; 2 for a unit the table does not hold.
    static int Find(const CString& unit);
    // The value's text with the unit's decimals, padded as the report columns are
    // ("3    ", "1.01 ", "2.500"); "0    " for a value below 0.001.
    static CString GetApproxByUnit(const CString& unit, const CString& value);
    // The display mask of a column of the unit: "0", "0.00" or "0.000".
    static CString GetFormatByUnit(const CString& unit);

    static std::map<CString, int> m_s_mapItems;

private:
    static void Initial();
};
