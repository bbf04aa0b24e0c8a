/*
 * Keeps the list of values a picture names and the text shown for each, and checks what is typed
 * before it replaces a text. Load rebuilds the list without numbers, so Fill has to follow it.
 * SelectValue and TypeValue then edit one entry at a time, and Collect reads out the entries that
 * hold a text.
 */
#include <cmath>
#include <cstdlib>

#include "PvSectionCmd/SectMng.h"
#include "win32/paths.h"

IMPLEMENT_DYNAMIC(CSectValueWnd, CWnd)

namespace {
// A number in the "C" locale, the whole text, finite.
bool IsNumber(const std::string& text) {
    // Without this test an empty text would pass as 0: strtod consumes nothing, so its end pointer
    // equals the end of the text.
    if (text.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}

// Numbers separated by ",", each maybe repeated as "value*count": the spacing and
// bay-length values ("1400*8", "1000,1000,1000") are typed this way.
bool IsNumberList(const std::string& text) {
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        const std::string item = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        const size_t star = item.find('*');
        // In "1400*8" the star is at 4, "1400" must be a number and "8" all digits. "1400*" fails
        // for want of a count, and "1400*2*3" because the second star is no digit.
        if (star == std::string::npos
                ? !IsNumber(item)
                : !IsNumber(item.substr(0, star)) ||
                      item.find_first_not_of("0123456789", star + 1) != std::string::npos || star + 1 == item.size())
            return false;
        if (comma == std::string::npos) return true;
        // After a trailing comma, as in "1000,", the next item is empty and IsNumber refuses it.
        from = comma + 1;
    }
}
}  // namespace

bool CSectValueWnd::Load(const std::string& path) {
    pv::sketch::ReadResult read = pv::sketch::ReadGjdFile(pv::path::ToNative(path));
    // Everything is replaced even when the read failed, so no value or selection of the previous
    // picture outlives it.
    path_ = path;
    picture_ = std::move(read.picture);
    error_ = std::move(read.error);
    missing_ = read.missing;
    values_.clear();
    selected_.clear();
    if (picture_)
        for (const pv::sketch::ValueLabel& label : picture_->values) values_.push_back({label.name, std::nullopt});
    Invalidate();
    return picture_.has_value();
}

void CSectValueWnd::Fill(const CStringArray& pairs) {
    for (ShownValue& value : values_) {
        // Cleared first, so a name missing from the list ends without a number instead of keeping
        // its old one.
        value.text.reset();
        for (INT_PTR i = 0; i + 1 < pairs.GetSize(); i += 2)
            if (pairs[i].str() == value.name && !pairs[i + 1].IsEmpty()) {
                value.text = pairs[i + 1].str();
                // The first pair with a text wins; for a1="" followed by a1=5 the value shown is
                // 5.
                break;
            }
    }
    Invalidate();
}

void CSectValueWnd::Collect(CStringArray& pairs) const {
    pairs.RemoveAll();
    for (const ShownValue& value : values_) {
        if (!value.text) continue;
        pairs.Add(value.name.c_str());
        pairs.Add(value.text->c_str());
    }
}

bool CSectValueWnd::SelectValue(const std::string& name) {
    for (const ShownValue& value : values_)
        if (value.name == name) {
            selected_ = name;
            return true;
        }
    return false;
}

bool CSectValueWnd::TypeValue(const std::string& text) {
    if (!IsNumberList(text)) return false;
    for (ShownValue& value : values_)
        if (value.name == selected_) {
            // Stored as typed, not expanded: "1400*8" comes back from Collect in that form.
            value.text = text;
            Invalidate();
            return true;
        }
    return false;
}
