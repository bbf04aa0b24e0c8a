#pragma once
// The steel classification summary built row by row. Every steel row of a building adds
// its weight to one of a few dozen records, so a row whose texts were seen before goes
// straight to the record they went to; only new texts look for their place (the
// records as InsertMerging keeps them: the same bill as inserting every row). A
// record's quantity text is written once, for its whole sum, when the summary is done:
// read the bill after the summary is gone.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "SheetFacts/BillRecords.h"
#include "SheetFacts_export.h"

namespace sheetfacts {

class SHEETFACTS_EXPORT SteelSummary {
public:
    explicit SteelSummary(std::vector<CRecord_GCHZ*>& bill) : bill_(bill) {}
    // Writes the quantity texts of the records the rows went to.
    ~SteelSummary();
    SteelSummary(const SteelSummary&) = delete;
    SteelSummary& operator=(const SteelSummary&) = delete;

    // Adds the weight of a row of that steel (section kind name, size, grade).
    void Add(const CString& name, const CString& size, const CString& material, double weight) {
        Add(name.view(), size, material, weight);
    }
    // The same for a name that is no CString (a table's text): no text is made for a
    // row whose steel was seen before.
    void Add(std::string_view name, const CString& size, const CString& material, double weight);
    // The same for texts that stay where they are, unchanged, until the summary is done
    // (a table's name, the rows' own texts): a row whose three texts lie where an earlier
    // row's lay goes to that row's record by their places, without reading their bytes.
    void AddKept(const char* name, const CString& size, const CString& material, double weight);

private:
    CRecord_GCHZ* RecordOf(std::string_view name, const CString& size, const CString& material, double weight);

    struct KeptSlot {
        const char* name = nullptr;
        const CString* size = nullptr;
        const CString* material = nullptr;
        CRecord_GCHZ* record = nullptr;
    };
    static constexpr std::size_t kKeptSlots = 64;

    std::vector<CRecord_GCHZ*>& bill_;
    std::unordered_map<std::string, CRecord_GCHZ*> recordOf_;
    std::string key_;
    std::array<KeptSlot, kKeptSlots> kept_{};
};

}  // namespace sheetfacts
