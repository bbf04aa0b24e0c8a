// Runs the checks a drawing file's read left to the end of its objects.
#include "acdb/read_checks.h"

#include <algorithm>

std::optional<std::size_t> AcDbReadChecks::run() {
    std::vector<std::size_t> failed;
    for (auto& batch : batches_) batch.second->run(failed);
    if (failed.empty()) return std::nullopt;
    return *std::min_element(failed.begin(), failed.end());
}
