#pragma once
// The data of a project's four bills for a report program: Open reads the project's
// component tree once, builds the physical quantity summary, the steel classification
// summary, the component material detail and the bolt and nut statistics, and unloads
// the tree again. The records stay here until Close or the next Open; the arrays
// handed out only point to them.
//
// The project's material settings ("czsz.ini") are read from the current project
// folder (CComData::GetComParPrjDir), and the calculation rules from the loaded rule
// store: a report program makes the project current before it opens the bills.

#include "SheetFacts/BillRecords.h"
#include "SheetFacts_export.h"
#include "mfc/arrays.h"

class SHEETFACTS_EXPORT ISheetFacts {
public:
    ISheetFacts() = delete;

    static void Open(CString projectFolder);
    static void Close();

    static void GetDataForSWL(CTypedPtrArray<CObArray, CRecord_SWL*>& out);
    static void GetDataForGCHZ(CTypedPtrArray<CObArray, CRecord_GCHZ*>& out);
    static void GetDataForGJCL(CTypedPtrArray<CObArray, CRecord_GJCL*>& out);
    static void GetDataForLSLM(CTypedPtrArray<CObArray, CRecord_LSLM*>& out);

    // The floors and classes of the physical quantity summary and of the material
    // detail (plates left out) as a marked list: "楼层" and a floor, "大构件类" and a
    // large class, then its small classes.
    static void GetTreeItemStrSWL(CStringArray& out);
    static void GetTreeItemStrGJCL(CStringArray& out);
};
