#pragma once
// A text that never changes, shared by its copies: the attribute path of an instance,
// a component and a calculation item. A component merged from thousands of members holds
// the same path in every instance group and item and shows it in the component; a copy
// takes the text's block over and counts it, a loaded file's equal paths share one block
// (SharedTextPool), and so do paths shared one after another (ShareRecent). An empty text
// holds no block.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class CArchive;

class SharedText {
public:
    SharedText() = default;
    explicit SharedText(std::string_view text);
    SharedText(const SharedText& other) noexcept : block_(other.block_) { Hold(); }
    SharedText(SharedText&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    SharedText& operator=(const SharedText& other) noexcept {
        SharedText copy(other);
        Swap(copy);
        return *this;
    }
    SharedText& operator=(SharedText&& other) noexcept {
        SharedText taken(static_cast<SharedText&&>(other));
        Swap(taken);
        return *this;
    }
    ~SharedText() { Release(); }

    std::string_view view() const {
        return block_ ? std::string_view(block_->Chars(), block_->size) : std::string_view();
    }
    const char* c_str() const { return block_ ? block_->Chars() : ""; }
    bool empty() const { return block_ == nullptr; }
    // Whether the two share one block (equal texts may not).
    bool SharesWith(const SharedText& other) const { return block_ == other.block_; }
    void Swap(SharedText& other) noexcept {
        Block* mine = block_;
        block_ = other.block_;
        other.block_ = mine;
    }
    friend bool operator==(const SharedText& a, const SharedText& b) {
        return a.block_ == b.block_ || a.view() == b.view();
    }
    friend bool operator==(const SharedText& a, std::string_view b) { return a.view() == b; }

private:
    // The count and the length, followed by the characters and a terminating zero.
    struct Block {
        std::atomic<std::uint32_t> holders;
        std::uint32_t size;
        const char* Chars() const { return reinterpret_cast<const char*>(this + 1); }
    };

    void Hold() const {
        if (block_) block_->holders.fetch_add(1, std::memory_order_relaxed);
    }
    void Release() noexcept;

    Block* block_ = nullptr;
};

// While a pool is open on a thread (a result file being loaded), the texts it is asked
// for share one block per distinct text. Only the pool's own holds stay with it; the
// texts live on in those who took them when it closes.
class SharedTextPool {
public:
    SharedTextPool();
    ~SharedTextPool();
    SharedTextPool(const SharedTextPool&) = delete;
    SharedTextPool& operator=(const SharedTextPool&) = delete;

    // text, sharing the block of an equal text asked for before while a pool is open;
    // a block of its own otherwise.
    static SharedText Intern(std::string_view text);
    // text, sharing the block of an equal text among the last few shared so (see
    // RecentShares): the texts of the component tree, used on one thread.
    static SharedText ShareRecent(std::string_view text);
    // The same for a text given in code page 936, as a file stores it: decoded only the
    // first time the open pool meets it.
    static SharedText InternStored(std::string_view stored);

private:
    SharedText Share(std::string_view text);
    SharedText ShareStored(std::string_view stored);

    // Keyed by the characters of the block each holds, which never move.
    std::unordered_map<std::string_view, SharedText> texts_;
    // Keyed by the stored bytes of a text met in code page 936, looked up by a view.
    struct StoredHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
    };
    std::unordered_map<std::string, SharedText, StoredHash, std::equal_to<>> stored_;
    SharedTextPool* outer_;
};

// A text written by CArchive::WriteString, shared as SharedTextPool::InternStored or
// Intern shares it (a file being loaded under a pool shares its equal texts).
SharedText ReadSharedText(CArchive& ar);
