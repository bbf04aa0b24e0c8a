#pragma once
// The placement commands of the command table.

namespace pvhub {

void ColumnsAtPoints();    // djbz
void ColumnsAtCrossings(); // zjbz
void BeamChain();          // lxbl
void BeamsOnCurves();      // xbli
void AxisSegmentBraces();  // zdzc
void DiagonalBraces();     // djzc

}  // namespace pvhub
