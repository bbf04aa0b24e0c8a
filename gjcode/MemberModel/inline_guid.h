#pragma once
// The GUID text of a node or of an instance, held in place: a component merged from
// thousands of members keeps one per instance and accessory, and a text of its length
// (38 bytes, "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}") is past std::string's own room, so
// as a CString each would be a block of the heap of its own. A longer text (an old or
// damaged file's) is held whole all the same, on the heap.

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

class InlineGuid {
public:
    // The longest text held inline: a GUID in braces.
    static constexpr std::size_t kInline = 38;

    InlineGuid() = default;
    explicit InlineGuid(std::string_view text) { Assign(text); }
    InlineGuid(const InlineGuid& other) { Assign(other.view()); }
    InlineGuid(InlineGuid&& other) noexcept = default;
    InlineGuid& operator=(const InlineGuid& other) {
        if (this != &other) Assign(other.view());
        return *this;
    }
    InlineGuid& operator=(InlineGuid&& other) noexcept = default;
    InlineGuid& operator=(std::string_view text) {
        Assign(text);
        return *this;
    }

    std::string_view view() const {
        return longer_ ? std::string_view(*longer_) : std::string_view(chars_.data(), length_);
    }
    std::size_t size() const { return view().size(); }
    bool empty() const { return size() == 0; }
    friend bool operator==(const InlineGuid& a, const InlineGuid& b) { return a.view() == b.view(); }
    friend bool operator==(const InlineGuid& a, std::string_view b) { return a.view() == b; }

private:
    void Assign(std::string_view text) {
        if (text.size() > kInline) {
            // Made before the old one goes: text may lie in it.
            longer_ = std::make_unique<std::string>(text);
            length_ = 0;
            return;
        }
        // text may lie in this object's own characters, or in the longer text dropped next.
        if (!text.empty()) std::memmove(chars_.data(), text.data(), text.size());
        length_ = static_cast<std::uint8_t>(text.size());
        longer_.reset();
    }

    std::array<char, kInline> chars_{};
    std::uint8_t length_ = 0;
    std::unique_ptr<std::string> longer_;
};
