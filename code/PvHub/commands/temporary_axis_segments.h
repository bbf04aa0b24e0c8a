#pragma once
// The axis grid cut into the pieces between its crossings, shown on the temporary layer
// "Temp_Axis01" while a command lets the user pick them. Everything it adds goes when it
// ends: the pieces, and the layer when the command made it and nothing else lies on it
// (a layer the drawing had before keeps its entities).

#include "acdb/object_id.h"

namespace pvhub {

class TemporaryAxisSegments {
public:
    static constexpr const char* kLayer = "Temp_Axis01";

    TemporaryAxisSegments() = default;
    ~TemporaryAxisSegments();
    TemporaryAxisSegments(const TemporaryAxisSegments&) = delete;
    TemporaryAxisSegments& operator=(const TemporaryAxisSegments&) = delete;

    // Finds the lines and arcs of the axis layer; false when there are none.
    bool FindAxes();
    // Cuts them at their crossings and adds the pieces on the temporary layer.
    void Show();
    bool IsEmpty() const { return ids_.isEmpty(); }

private:
    AcDbObjectIdArray axes_;
    AcDbObjectIdArray ids_;
    bool layerMade_ = false;
};

}  // namespace pvhub
