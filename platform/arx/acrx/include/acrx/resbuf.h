#pragma once
// Result buffers: a linked list of typed values. `restype` is either a value-type
// code of result_codes.h or a DXF group code (1 text, 10 point, 40 real, 70 short,
// 90 long ...), as in xrecord data.

#include "acrx/adesk.h"
#include "acrx/result_codes.h"

using ads_real = double;
using ads_point = ads_real[3];
using ads_name = Adesk::IntPtr[2];

struct resbuf {
    resbuf* rbnext = nullptr;
    short restype = 0;
    union {
        ads_real rreal;
        ads_real rpoint[3];
        short rint;
        ACHAR* rstring;
        Adesk::Int32 rlong;
        Adesk::IntPtr rlname[2];
    } resval{};
};

// The kind of value a type or group code stores.
enum class ResbufValueKind { kNone, kReal, kPoint, kShort, kLong, kString, kName };
ResbufValueKind acutResbufValueKind(short restype);

// A new zero-initialised buffer of the given type; release lists with acutRelRb.
resbuf* acutNewRb(short restype);
// Releases a whole list, including the strings it owns.
int acutRelRb(resbuf* rb);
// A deep copy of a whole list.
resbuf* acutCopyRbChain(const resbuf* rb);
// Builds a list from (type, value) pairs ended by 0, e.g. acutBuildList(1, "text", RTSHORT, 3, 0).
resbuf* acutBuildList(int restype, ...);
