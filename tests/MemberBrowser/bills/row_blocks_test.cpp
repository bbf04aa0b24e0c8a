/*
 * Checks that a row container keeps pointers to its rows valid as more are added, and destroys
 * each row once, by Clear or by its own destructor, using a row type that counts its live
 * instances.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "row_blocks.h"

namespace memberbrowser::bills {
namespace {

// Counts the records alive, so that every one made is destroyed exactly once.
struct CountedRow {
    explicit CountedRow(std::string text) : text(std::move(text)) { ++alive; }
    // Declaring this copy suppresses the implicit move, so a row built from a temporary is counted
    // too and the temporary's destruction balances out.
    CountedRow(const CountedRow& other) : text(other.text) { ++alive; }
    ~CountedRow() { --alive; }
    std::string text;
    static inline int alive = 0;
};

TEST(RowBlocks, RowsKeepTheirPlaceAcrossBlocksAndAreDestroyedOnceWhenCleared) {
    CountedRow::alive = 0;
    {
        RowBlocks<CountedRow> blocks;
        for (const int count : {1000, 256, 0, 3}) {
            std::vector<CountedRow*> rows;
            for (int k = 0; k < count; ++k)
                rows.push_back(
                    blocks.Add(CountedRow("a row text longer than the short-string buffer " + std::to_string(k))));
            EXPECT_EQ(CountedRow::alive, count);
            // Read back only after the last Add, so a row that moved during growth would show up
            // here.
            for (int k = 0; k < count; ++k)
                ASSERT_EQ(rows[static_cast<std::size_t>(k)]->text,
                          "a row text longer than the short-string buffer " + std::to_string(k));
            blocks.Clear();
            EXPECT_EQ(CountedRow::alive, 0) << count << " rows";
        }
        blocks.Add(CountedRow("left for the destructor"));
    }
    EXPECT_EQ(CountedRow::alive, 0);
}

}  // namespace
}  // namespace memberbrowser::bills
