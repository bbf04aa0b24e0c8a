/*
 * Turns report rows into display text and splits them into pages. Column settings from the
 * template decide how a cell prints, while paper and orientation decide how many rows fit on a
 * page. Paginate builds on GeometryOf and RowsPerPage, so a change to the page measures moves the
 * page breaks too.
 */
#include "GridReport/report_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gridreport {

std::string ReportSheet::CellText(std::size_t row, std::size_t field) const {
    // A row or field out of range throws std::out_of_range here.
    const ReportCell& cell = rows.at(row).at(field);
    const GrfField& column = layout.fields.at(field);
    if (!column.number || !cell.hasNumber) return cell.text;
    const double scale = std::pow(10.0, column.decimals);
    // Rounding first sends halves away from zero: with 0 decimals 2.5 prints as 3, where printf
    // alone would usually give 2.
    double shown = std::round(cell.number * scale) / scale;
    if (shown == 0) shown = 0;  // no "-0"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", column.decimals, shown);
    return buffer;
}

std::string ReportSheet::ParameterValue(std::string_view name) const {
    for (std::size_t i = 0; i < layout.parameters.size() && i < parameterValues.size(); ++i)
        if (layout.parameters[i] == name) return parameterValues[i];
    return {};
}

std::size_t PageGeometry::RowsPerPage() const {
    const double body = height - 2 * margin - titleBand - rowHeight - footer;
    // Part of a row does not count, and the minimum of one keeps the loop in Paginate advancing.
    return std::max<std::size_t>(1, static_cast<std::size_t>(body / rowHeight));
}

PageGeometry GeometryOf(const GrfTemplate& layout) {
    PageGeometry geometry;
    const bool a3 = layout.paper == Paper::A3;
    const double shortSide = a3 ? 842 : 595;
    const double longSide = a3 ? 1191 : 842;
    const bool landscape = layout.orientation == Orientation::Landscape;
    geometry.width = landscape ? longSide : shortSide;
    geometry.height = landscape ? shortSide : longSide;
    return geometry;
}

std::vector<PageSpan> Paginate(const GrfTemplate& layout, std::size_t rowCount) {
    const std::size_t perPage = GeometryOf(layout).RowsPerPage();
    std::vector<PageSpan> pages;
    for (std::size_t first = 0; first < rowCount; first += perPage)
        pages.push_back({first, std::min(perPage, rowCount - first)});
    // An empty report still gets one page with no rows.
    if (pages.empty()) pages.push_back({0, 0});
    return pages;
}

}  // namespace gridreport
