#pragma once
// Scale factors along the three axes of a local system, as block references carry them.

class AcGeScale3d {
public:
    AcGeScale3d() = default;
    explicit AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
    AcGeScale3d(double xFactor, double yFactor, double zFactor) : sx(xFactor), sy(yFactor), sz(zFactor) {}

    // Exact comparison.
    bool operator==(const AcGeScale3d& other) const { return sx == other.sx && sy == other.sy && sz == other.sz; }

    double sx = 1.0;
    double sy = 1.0;
    double sz = 1.0;
};
