#pragma once
// A generated report: its template, the values of its parameters and one row a posted
// record, one cell a template field. The viewer pages it, the writers put it on paper
// (PDF) and in a spreadsheet (XLSX).

#include <string>
#include <vector>

#include "GridReport/grf_template.h"

namespace gridreport {

struct ReportCell {
    std::string text;
    double number = 0;
    bool hasNumber = false;  // set as a number, or a number field set with a text that reads as one
};

struct ReportSheet {
    GrfTemplate layout;
    std::vector<std::string> parameterValues;  // in the template's order
    std::vector<std::vector<ReportCell>> rows;

    // The cell as shown: a number field's number with the field's decimals (never "-0"),
    // anything else as it was set.
    std::string CellText(std::size_t row, std::size_t field) const;
    // The value of the named parameter; empty when the template has none.
    std::string ParameterValue(std::string_view name) const;
};

// The rows of each printed page. Pages are the paper's size less margins, a title band,
// the header row and the page number; an empty report has one page with its header.
struct PageSpan {
    std::size_t firstRow = 0;
    std::size_t rowCount = 0;
};

struct PageGeometry {
    double width = 0;  // points
    double height = 0;
    double margin = 36;
    double titleBand = 44;
    double rowHeight = 14;
    double footer = 18;
    std::size_t RowsPerPage() const;
};

PageGeometry GeometryOf(const GrfTemplate& layout);
std::vector<PageSpan> Paginate(const GrfTemplate& layout, std::size_t rowCount);

}  // namespace gridreport
