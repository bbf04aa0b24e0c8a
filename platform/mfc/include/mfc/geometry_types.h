/*
 * Supplies value types for window geometry that can also be used in constant expressions. A point
 * moves by a size, and subtracting two points gives the size between them, so positions and
 * extents stay separate types. A rectangle stores its four edges and derives width, height and
 * centre from them when asked. Edges are never put in order, so right may lie left of left; such a
 * rectangle counts as empty, and the intersection and union results rest on that test.
 */
#pragma once
// Integer points, sizes and rectangles of window geometry (pixels or dialog units).
// A rectangle is left/top inclusive and right/bottom exclusive, y growing downwards.

#include <algorithm>

#include "win32/types.h"

class CSize {
public:
    constexpr CSize() = default;
    constexpr CSize(int width, int height) : cx(width), cy(height) {}

    friend constexpr bool operator==(const CSize&, const CSize&) = default;
    constexpr CSize operator+(CSize other) const { return {cx + other.cx, cy + other.cy}; }
    constexpr CSize operator-(CSize other) const { return {cx - other.cx, cy - other.cy}; }

    LONG cx = 0;
    LONG cy = 0;
};

class CPoint {
public:
    constexpr CPoint() = default;
    constexpr CPoint(int xValue, int yValue) : x(xValue), y(yValue) {}

    friend constexpr bool operator==(const CPoint&, const CPoint&) = default;
    constexpr void Offset(int dx, int dy) {
        x += dx;
        y += dy;
    }
    constexpr void Offset(CSize size) { Offset(size.cx, size.cy); }
    constexpr CPoint operator+(CSize size) const { return {x + size.cx, y + size.cy}; }
    constexpr CPoint operator-(CSize size) const { return {x - size.cx, y - size.cy}; }
    constexpr CSize operator-(CPoint other) const { return {x - other.x, y - other.y}; }
    constexpr CPoint& operator+=(CSize size) {
        Offset(size);
        return *this;
    }

    LONG x = 0;
    LONG y = 0;
};

class CRect {
public:
    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    constexpr CRect(CPoint topLeft, CSize size)
        : left(topLeft.x), top(topLeft.y), right(topLeft.x + size.cx), bottom(topLeft.y + size.cy) {}
    constexpr CRect(CPoint topLeft, CPoint bottomRight)
        : left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y) {}

    friend constexpr bool operator==(const CRect&, const CRect&) = default;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    // Integer division drops the fraction towards zero: edges 0 and 5 give 2, edges -5 and 0 give
    // -2. The edges are summed before halving, so the sum must fit the integer type.
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // Inverted edges count as empty too. A rectangle 5,5,5,9 is empty by its zero width, yet not
    // null, since null needs all four edges zero.
    constexpr BOOL IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
    constexpr BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    constexpr BOOL PtInRect(CPoint point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    constexpr void SetRectEmpty() { *this = CRect(); }
    constexpr void OffsetRect(int dx, int dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    constexpr void OffsetRect(CSize size) { OffsetRect(size.cx, size.cy); }
    // Each side moves, so the width grows by twice dx. Negative amounts shrink, and can invert:
    // edges 0 and 10 with dx -6 become 6 and 4.
    constexpr void InflateRect(int dx, int dy) {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
    }
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    // The overlap of a and b; empty (all zero) and FALSE when they do not overlap.
    constexpr BOOL IntersectRect(const CRect& a, const CRect& b) {
        *this = CRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom));
        // Rectangles that merely touch end here: spans 0 to 10 and 10 to 20 give left 10 and right
        // 10.
        if (IsRectEmpty()) {
            SetRectEmpty();
            return FALSE;
        }
        return TRUE;
    }
    // The smallest rectangle holding both; an empty operand is ignored.
    constexpr BOOL UnionRect(const CRect& a, const CRect& b) {
        // Either operand may be this rectangle, so a bounding box can be accumulated from a
        // default one.
        if (a.IsRectEmpty()) {
            *this = b;
        } else if (b.IsRectEmpty()) {
            *this = a;
        } else {
            *this = CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                          std::max(a.bottom, b.bottom));
        }
        // Only true when both operands were empty; b's leftover edges are then cleared.
        if (IsRectEmpty()) {
            SetRectEmpty();
            return FALSE;
        }
        return TRUE;
    }

    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};
