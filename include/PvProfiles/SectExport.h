#pragma once
// The outline of an I-shaped section as three closed rectangles (top flange, web,
// bottom flange) centred on the origin, made as new polylines that the caller owns
// until it hands the list to DeleteSectPolyline.

#include <vector>

#include "PvProfiles_export.h"
#include "mfc/cstring.h"

class AcDbPolyline;

class PVPROFILES_EXPORT CSectExport {
public:
    // False, list unchanged, for an empty name; otherwise appends three polylines.
    static bool ExportSectPolyline(const CString& sectionName, std::vector<AcDbPolyline*>& outlines);
    // Deletes every polyline of the list and empties it.
    static bool DeleteSectPolyline(std::vector<AcDbPolyline*>& outlines);
};
