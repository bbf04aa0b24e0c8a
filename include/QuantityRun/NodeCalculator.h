#pragma once
// The calculator of a connection node: the steel rows of its link bars, valid plates and
// bolt washers and the bolt rows of its bolt groups and bolts, then the extra plates, link
// bars, bolt groups and bolts the user listed on the node's attribute item; the coating
// area of its united solid. Its component is filed under the member the node rules name.

#include "QuantityRun/Calculator.h"

class CNodeLocalize;
class PvSteelNode;
class PvSteelPlate;

class QUANTITYRUN_EXPORT CNodeCalculator : public CCalculator {
public:
    using CCalculator::CCalculator;

    bool CalCoatingArea() override;
    // False, nothing added, when the object is no connection node. A node that could not
    // be laid out on its members has no parts of its own: it is logged, and the user's
    // items of its kind are booked all the same.
    bool PrepareParts() override;
    bool PrepareBolts() override;

    // The row of a bolt's washer plate (count 1).
    bool AddWasherRow(double length, double width, double thickness, int steelCode);
    // The row of `count` solid rectangular plates, sizes rounded to one decimal, the area
    // of all six faces.
    bool AddBlockPlateRow(const CString& name, double length, double width, double thickness, int steelCode, int count);

private:
    void AddPlateOfNode(const PvSteelNode& node, int index);
    // The plate's longer and shorter face side: from its sizes when no cut reaches it,
    // else its solid's face's outer rectangle. False, reported, when that fails.
    bool PlateFaceSizes(const PvSteelPlate& plate, double& length, double& width);
    // The rows of the parts the node's layout made.
    void AddOwnSteelRows(const PvSteelNode& node, const CNodeLocalize& record);
    void AddOwnBoltRows(const CNodeLocalize& record);
    // The user's items of the node's attribute item: steel rows (plates and link bars)
    // or bolt rows (bolt groups, and bolts with their washers).
    void AddUserItems(bool bolts);
};
