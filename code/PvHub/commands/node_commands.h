#pragma once
// The connection-node commands of the command table.

namespace pvhub {

// The nine placement commands: one shared routine, each under its own name, which
// decides the node kinds the attribute bar offers.
void BeamColumnNodes();  // lzjd
void BeamBeamNodes();  // lljd
void ColumnBaseNodes();  // zjjd
void BraceNodes();  // zcjd
void ColumnSpliceNodes();  // zzdj
void EdgeColumnNodes();  // bzjd
void MiddleColumnNodes();  // zzjd
void RidgeNodes();  // wjjd
void BeamSpliceNodes();  // lldj

void RefreshNodes();  // sxjd
void ShowNodeGeometry();  // showge

}  // namespace pvhub
