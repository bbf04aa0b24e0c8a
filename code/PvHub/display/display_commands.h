#pragma once
// The display commands of the command table: options and member states, floors and
// view depth, views and clipping, elevation work planes.

namespace pvhub {

// Options and member states.
void DisplayOptions();  // xxsz
void LockMembers();  // gjsd
void UnlockMembers();  // gjjs
void MakeTransparent();  // gjtm
void MakeOpaque();  // gjsx
void ShowAsFrame();  // xkxs
void ShowAsBody();  // stxs

// Floors and view depth.
void FloorTicks();  // lcxl
void RefreshFloors();  // sxlc
void ViewDepth();  // stsd
void PartDisplay();  // bfxs
void PlanDisplay();  // PMXS
void IsometricDisplay();  // BCSW
void ShowAll();  // showall
void ShowPart();  // showpart
void RedrawSteel();  // xssx

// Views, viewports and clipping.
void ClipSetting();  // qgsd
void ClipBack();  // cut
void Unclip();  // uncut
void SplitViewports();  // avp
void CornerViewport();  // cvp
void FixedViewport();  // shikou
void ListViews();  // listview
void ListUcs();  // listucs

// Elevation work planes.
void ElevationEdit();  // lmbj
void PlaneThroughLine();  // xxcm
void PlaneThroughPoints();  // sdcm
void TransparentPlane();  // transpl

}  // namespace pvhub
