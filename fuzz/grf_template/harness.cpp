// The report template reader: whatever the bytes, it refuses them with a line and a
// reason or gives a template that writes out and reads back the same, and lays out.
#include <cstdint>
#include <string>

#include "GridReport/grf_template.h"
#include "GridReport/report_sheet.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = pv::fuzz::AsText(data, size);
    gridreport::GrfTemplate grf;
    gridreport::GrfError error;
    if (!gridreport::ParseGrfTemplate(text, grf, error)) {
        pv::fuzz::Require(!error.reason.empty(), "a refusal gives its reason");
        return 0;
    }
    pv::fuzz::Require(!grf.title.empty() && !grf.fields.empty(), "a template has a title and fields");
    gridreport::GrfTemplate again;
    pv::fuzz::Require(gridreport::ParseGrfTemplate(gridreport::FormatGrfTemplate(grf), again, error),
                      "a written template reads back");
    pv::fuzz::Require(again == grf, "the same template");
    const auto pages = gridreport::Paginate(grf, 1000);
    pv::fuzz::Require(!pages.empty() && pages.back().firstRow + pages.back().rowCount == 1000, "every row on a page");
    return 0;
}
