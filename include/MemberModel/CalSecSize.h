#pragma once
// Weight and surface area of one piece of a section, and the size texts of plates
// ("10*200", "10*(100~200)"). Lengths in mm, weights in kg, areas in m².

#include "MemberModel_export.h"
#include "mfc/cstring.h"

class MEMBERMODEL_EXPORT CalSecSize {
public:
    static CString GetGBString(const CString& width, const CString& thickness);
    static CString GetTXGBString(const CString& width1, const CString& width2, const CString& thickness);
    static bool GetGBPara(const CString& text, double& width, double& thickness);
    static bool GetTXGBPara(const CString& text, double& width1, double& width2, double& thickness);
    static bool GetSingleWeight(double& weight, const CString& kindName, const CString& sizeText, double length,
                                bool trapezoidWeb);
    static bool GetSingleArea(double& area, const CString& kindName, const CString& sizeText, double length,
                              bool unused);
};
