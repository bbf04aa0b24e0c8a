#pragma once
// A closed interval of real numbers with a tolerance at both bounds.

#include <algorithm>

class AcGeInterval {
public:
    AcGeInterval() = default;
    // The bounds in either order.
    AcGeInterval(double lower, double upper, double tol = 1e-12)
        : lower_(std::min(lower, upper)), upper_(std::max(lower, upper)), tol_(tol) {}

    double tolerance() const { return tol_; }
    double length() const { return upper_ - lower_; }
    // Whether the value lies within the bounds widened by the tolerance.
    bool contains(double value) const { return value >= lower_ - tol_ && value <= upper_ + tol_; }

private:
    double lower_ = 0.0;
    double upper_ = 0.0;
    double tol_ = 1e-12;
};
