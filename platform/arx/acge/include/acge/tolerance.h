#pragma once
// Tolerances of geometric comparisons. Points are equal when their distance is within
// equalPoint; vectors are equal, parallel or perpendicular when the compared
// difference, sine or cosine is within equalVector.

class AcGeTol {
public:
    AcGeTol() = default;
    AcGeTol(double equalPoint, double equalVector) : equalPoint_(equalPoint), equalVector_(equalVector) {}

    double equalPoint() const { return equalPoint_; }
    double equalVector() const { return equalVector_; }
    void setEqualPoint(double value) { equalPoint_ = value; }
    void setEqualVector(double value) { equalVector_ = value; }

private:
    double equalPoint_ = 1.0e-10;
    double equalVector_ = 1.0e-10;
};

// The process-wide default tolerance, used wherever a call takes no tolerance of its own.
struct AcGeContext {
    static AcGeTol gTol;
};
