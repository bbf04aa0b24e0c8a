#pragma once
// The placement commands of the command table.

namespace pvhub {

void ColumnsAtPoints();  // djbz
void ColumnsAtCrossings();  // zjbz
void BeamChain();  // lxbl
void BeamsOnCurves();  // xbli
void BeamsOnAxisSegments();  // zdbl
void BeamsOnAxisLines();  // zxbl
void SecondaryBeams();  // znbl
void MembersFromLines();  // xbgj
void AxisSegmentBraces();  // zdzc
void DiagonalBraces();  // djzc
void PurlinOptions();  // wlxx
void RoofPurlins();  // lbwl
void WallGirts();  // zbql
void PortalFrames();  // msgj

}  // namespace pvhub
