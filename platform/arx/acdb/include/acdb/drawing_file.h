#pragma once
// The drawing file: our own container behind the DWG filer interface (it is not
// the commercial DWG format). One typed stream, as the memory filer writes it:
//
//   String "PVDRAWING", UInt32 format version (1), UInt64 next handle
//   Int32 class count, per class: String name, String DXF name, String application,
//         Int32 DWG version, Int32 maintenance version, Int32 proxy flags
//   Handle block table, layer table, viewport table, named-object dictionary,
//          model space, paper space, current layer
//   Int32 object count, per object (creation order, erased objects left out):
//         Int32 class index, Handle handle, Handle owner, UInt64 size,
//         Bytes the object's dwgOut stream (host data, then its own fields)
//
// Files are written to a temporary file beside the target, flushed to disk and
// renamed over it, so a failed save never leaves half a drawing.

constexpr const char* kDrawingFileMagic = "PVDRAWING";
constexpr unsigned kDrawingFileVersion = 1;
