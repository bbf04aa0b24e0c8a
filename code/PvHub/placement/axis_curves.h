#pragma once
// The axis grid as the beam commands see it: copies of the axis lines and arcs of the
// drawing, the pieces of one axis line between the others, and the temporary segments
// a user picks from while a command runs.

#include <memory>
#include <vector>

#include "PvToolbox/FindPoly.h"
#include "acdb/object_id.h"
#include "acrx/ac_array.h"
#include "mfc/cstring.h"

class AcDbCurve;

namespace pvhub {

// Splitting and end tests of axis lines: points closer than this are one.
constexpr double kAxisTol = 0.1;

// Copies of the axis curves with the ids they were read from.
class AxisCurves {
public:
    // Every curve of the drawing on the axis layer whose DXF type is in the comma list;
    // false when there is none.
    bool Collect(const CString& types);
    void Add(const AcDbObjectId& id, std::unique_ptr<AcDbCurve> curve);

    // All of them, for the splitting operations (they stay owned here).
    AcDbVoidPtrArray All() const;
    // All but the one read from that entity.
    AcDbVoidPtrArray Others(const AcDbObjectId& id) const;
    // All but the one read from that entity and those that run along it (lines on its
    // carrier, arcs on its circle): a stretch of it drawn again crosses it nowhere.
    AcDbVoidPtrArray Across(const AcDbObjectId& id) const;
    bool IsEmpty() const { return curves_.empty(); }

private:
    std::vector<AcDbObjectId> ids_;
    std::vector<std::unique_ptr<AcDbCurve>> curves_;
};

// Drops the end pieces of a cut axis line that overhang: the first piece when its start,
// and then the last when its end, lies no nearer than kAxisTol to another axis curve.
// A line cut into one piece keeps it. Dropped pieces are deleted.
void DropOverhangingEnds(AcDbVoidPtrArray& pieces, const AcDbVoidPtrArray& otherAxes);

// Where only two segments of the axes end at a node, they continue each other (lines on
// one carrier, arcs of one circle, the one's end the other's start) and no axis that
// runs another way passes through it, nothing crosses there: a stretch of an axis drawn
// again ends there. The two become one segment, which runs the first one's way, takes
// its properties and its place in the list.
void JoinPassingSegments(PConnectSegArray& segments, const AcDbVoidPtrArray& axes);

// The pieces of the axis grid between crossings, shown on the layer "Temp_Axis01" while
// they live. At the end the pieces go, and the layer with them when it was made for them
// and nothing else has come to lie on it: a layer the drawing had before keeps its
// entities.
class TemporaryAxisSegments {
public:
    static constexpr const char* kLayer = "Temp_Axis01";

    // Cuts the curves and appends the pieces; Count() tells how many were made.
    explicit TemporaryAxisSegments(const AcDbVoidPtrArray& axes);
    ~TemporaryAxisSegments();
    TemporaryAxisSegments(const TemporaryAxisSegments&) = delete;
    TemporaryAxisSegments& operator=(const TemporaryAxisSegments&) = delete;

    int Count() const { return ids_.length(); }

private:
    void EraseLayerIfOwn() const;

    bool layerExisted_ = false;
    AcDbObjectIdArray ids_;
};

}  // namespace pvhub
