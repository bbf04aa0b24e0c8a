#pragma once
// Commands of the member panel, the solid modes and probes, the development tools and
// the section dialogs.

namespace pvhub {

void ModifyMember();

void ChooseAcisPrecision();
void ChooseSolidMode();
void ShowSideSolid();
void ShowSideRegion();
void ShowEdgeLine();
void ShowShell();
void MapSectionPoint();
void SaveSolids();

void ShowObjectId();
// findobj and deleteobj: the same routine (it deletes nothing).
void FindObject();
void EvaluateExpression();
void CreateAndDestroy();
void WriteTimingReport();
void RefreshIndexPaths();

void PreviewDrawing();
void OpenSectionLibrary();
void EditSectionTypes();
void EditUserSections();

}  // namespace pvhub
