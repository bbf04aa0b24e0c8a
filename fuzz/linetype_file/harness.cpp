// Line-type files (".lin"): whatever a file holds reads to definitions that a line-type
// record takes whole (names it accepts, 1 to 12 finite dashes), and the definitions
// written out as a file read back the same.
#include <cstdint>
#include <cstdio>
#include <string>

#include "acdb/linetype_table.h"
#include "aced/linetype_file.h"
#include "fuzz_support.h"

namespace {

std::string Listing(const aced::LinetypeFile& file) {
    std::string text;
    for (const aced::LinetypeDefinition& d : file.definitions) {
        text += "*" + d.name + "," + d.description + "\nA";
        for (double dash : d.dashes) {
            char number[32];
            std::snprintf(number, sizeof number, ",%.17g", dash);
            text += number;
        }
        text += "\n";
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const aced::LinetypeFile file = aced::ParseLinetypeFile(pv::fuzz::AsText(data, size));
    for (const aced::LinetypeDefinition& d : file.definitions) {
        AcDbLinetypeTableRecord record;
        pv::fuzz::Require(record.setName(d.name.c_str()) == Acad::eOk, "a record takes every name read");
        pv::fuzz::Require(record.setNumDashes(static_cast<int>(d.dashes.size())) == Acad::eOk,
                          "a record holds every pattern read");
        for (std::size_t i = 0; i < d.dashes.size(); ++i)
            pv::fuzz::Require(record.setDashLengthAt(static_cast<int>(i), d.dashes[i]) == Acad::eOk,
                              "a record takes every dash read");
    }
    const std::string written = Listing(file);
    pv::fuzz::RequireSame(written, Listing(aced::ParseLinetypeFile(written)), "written definitions read back the same");
    return 0;
}
