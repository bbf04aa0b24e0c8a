#pragma once
// Gauss-Jordan elimination shared by the 3x3 and 4x4 matrices.

#include <cmath>
#include <utility>

namespace acge_detail {

// The determinant of a row-major N x N matrix, by elimination with partial pivoting.
template <int N>
double determinant(const double (&m)[N][N]) {
    double a[N][N];
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) a[r][c] = m[r][c];
    double det = 1.0;
    for (int col = 0; col < N; ++col) {
        int pivot = col;
        for (int r = col + 1; r < N; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        if (a[pivot][col] == 0.0) return 0.0;
        if (pivot != col) {
            for (int c = 0; c < N; ++c) std::swap(a[pivot][c], a[col][c]);
            det = -det;
        }
        det *= a[col][col];
        for (int r = col + 1; r < N; ++r) {
            const double factor = a[r][col] / a[col][col];
            for (int c = col; c < N; ++c) a[r][c] -= factor * a[col][c];
        }
    }
    return det;
}

// Inverts m into result; false when a pivot vanishes (the matrix is singular).
template <int N>
bool invert(const double (&m)[N][N], double (&result)[N][N]) {
    double a[N][2 * N];
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            a[r][c] = m[r][c];
            a[r][N + c] = (r == c) ? 1.0 : 0.0;
        }
    for (int col = 0; col < N; ++col) {
        int pivot = col;
        for (int r = col + 1; r < N; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        if (a[pivot][col] == 0.0) return false;
        for (int c = 0; c < 2 * N; ++c) std::swap(a[pivot][c], a[col][c]);
        const double scale = a[col][col];
        for (int c = 0; c < 2 * N; ++c) a[col][c] /= scale;
        for (int r = 0; r < N; ++r) {
            if (r == col || a[r][col] == 0.0) continue;
            const double factor = a[r][col];
            for (int c = 0; c < 2 * N; ++c) a[r][c] -= factor * a[col][c];
        }
    }
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) result[r][c] = a[r][N + c];
    return true;
}

// Unrolled whole (the loops' counting cost as much as the products): each entry is
// still summed from 0 in the order of k.
template <int N>
void multiply(const double (&left)[N][N], const double (&right)[N][N], double (&result)[N][N]) {
    double product[N][N];
#pragma GCC unroll 4
    for (int r = 0; r < N; ++r)
#pragma GCC unroll 4
        for (int c = 0; c < N; ++c) {
            double sum = 0.0;
#pragma GCC unroll 4
            for (int k = 0; k < N; ++k) sum += left[r][k] * right[k][c];
            product[r][c] = sum;
        }
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) result[r][c] = product[r][c];
}

}  // namespace acge_detail
