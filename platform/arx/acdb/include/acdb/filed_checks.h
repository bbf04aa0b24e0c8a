#pragma once
// What a class's read accepts. A stream can come from a damaged or hostile file, so
// each class checks the values it read before it takes them: numbers finite, normals
// of unit length, radii positive, and so on. A refused read fails the filer with
// eDwgObjectImproperlyRead and leaves the object as it was.

#include <cmath>
#include <optional>
#include <string>

#include "acdb/dwg_filer.h"

inline bool acdbIsFinite(double value) { return std::isfinite(value); }
inline bool acdbIsFinite(const AcGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
inline bool acdbIsFinite(const AcGePoint3d& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
inline bool acdbIsFinite(const AcGeVector3d& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A normal as the classes keep it: unit length (every setter normalises it).
inline bool acdbIsUnitNormal(const AcGeVector3d& v) { return acdbIsFinite(v) && std::fabs(v.length() - 1.0) <= 1e-9; }

// The unit normal a setter keeps for the given vector; nothing when it has none (zero,
// not finite, or so long that its length overflows), so that every kept normal reads back.
inline std::optional<AcGeVector3d> acdbUnitNormalOf(const AcGeVector3d& v) {
    if (!acdbIsFinite(v) || v.isZeroLength()) return std::nullopt;
    const AcGeVector3d unit = v.normal();
    if (!acdbIsUnitNormal(unit)) return std::nullopt;
    return unit;
}

// The status of a read whose values were checked: the filer's own failure first,
// then eDwgObjectImproperlyRead (set on the filer too) when the values are unsound.
inline Acad::ErrorStatus acdbCheckedRead(AcDbDwgFiler* filer, bool sound) {
    if (filer->filerStatus() == Acad::eOk && !sound) filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
    return filer->filerStatus();
}

class AcDbDatabase;
class AcDbEntity;
class AcDbMemoryFiler;
class AcDbObject;
class AcGeMatrix3d;

// Whether what an object files reads back: the bytes its dwgOut wrote with a file
// filer are read into a new object of its class, outside any database, through the
// very checks a drawing read makes. eOk when they read, else the read's status.
Acad::ErrorStatus acdbReadBack(const AcDbObject* object, const std::string& bytes, AcDbDatabase* database);
// The same for the bytes a filer holds, read where they stand (the filer is rewound and
// read to the end): bytes the object has just written in this process, whose sums
// against damage on the disk are not worked out again.
Acad::ErrorStatus acdbReadBack(const AcDbObject* object, AcDbMemoryFiler& written);
// The same for what the object files as it is now.
Acad::ErrorStatus acdbReadBack(const AcDbObject* object);

// Transforms the entity (open for write, or in no database) unless what it then files
// would not read back: a transform that carries a finite coordinate beyond the largest
// number (a move by 1e308 of a point at 1e308) is refused with eInvalidInput and leaves
// the entity as it was. The host's transforms go through it (COPY, MOVE, WBLOCK's base
// point, getTransformedCopy), so no command puts into a drawing what its save must refuse.
Acad::ErrorStatus acdbTransformChecked(AcDbEntity* entity, const AcGeMatrix3d& xform);
