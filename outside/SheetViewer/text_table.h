#pragma once
// A table of texts laid out in aligned columns for a terminal: a Chinese character
// takes two columns, every other character one.

#include <string>
#include <vector>

namespace sheetviewer {

class TextTable {
public:
    explicit TextTable(std::vector<std::string> headers) : headers_(std::move(headers)) {}
    void AddRow(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }
    bool IsEmpty() const { return rows_.empty(); }
    // The columns of those headers go, from the header and from every row.
    void LeaveOut(const std::vector<std::string>& headers);
    // The header, a rule and the rows, each line ending in a line feed; cells padded on
    // the right, numbers and all, so that every column starts at the same place.
    std::string Render() const;

private:
    std::vector<std::string> headers_;
    std::vector<std::vector<std::string>> rows_;
};

// The columns a UTF-8 text takes on a terminal.
std::size_t DisplayWidth(const std::string& text);

}  // namespace sheetviewer
