// Seeds: the shipped templates as the writer writes them.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "GridReport/grf_template.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_grf_template_seeds <corpus folder>\n";
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    for (const auto& entry : std::filesystem::directory_iterator(PV_GRF_DIR)) {
        gridreport::GrfTemplate grf;
        gridreport::GrfError error;
        // The first template that does not read ends the run with status 1; seeds written before
        // it stay in the corpus folder.
        if (!gridreport::ReadGrfTemplate(entry.path().string(), grf, error)) {
            std::cerr << entry.path().string() << ": " << error.Text() << "\n";
            return 1;
        }
        // Binary mode keeps the formatted line ends unchanged, and the temporary stream closes at
        // the end of the statement.
        std::ofstream(std::filesystem::path(argv[1]) / entry.path().filename(), std::ios::binary)
            << gridreport::FormatGrfTemplate(grf);
    }
    return 0;
}
