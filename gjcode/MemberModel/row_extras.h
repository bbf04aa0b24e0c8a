#pragma once
// The key and value texts a row keeps beside its fields ("MATNAME" and the material's
// name, "BAK" and a remark). They are set when the row is made or read and never
// changed: a row's copies share its list, and a row made or read with the same texts as
// one of the rows made just before on the thread shares that one's (a run makes tens of
// thousands of rows with the few lists a building's rows have). An empty list holds
// nothing.

#include <atomic>
#include <cstdint>

#include "mfc/arrays.h"

class CArchive;

class RowExtras {
public:
    RowExtras() = default;
    // The count texts of texts from at.
    static RowExtras Of(const CStringArray& texts, INT_PTR at, INT_PTR count);
    static RowExtras Of(const CStringArray& texts) { return Of(texts, 0, texts.GetSize()); }

    RowExtras(const RowExtras& other) noexcept : block_(other.block_) { Hold(); }
    RowExtras(RowExtras&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    RowExtras& operator=(const RowExtras& other) noexcept {
        RowExtras copy(other);
        Swap(copy);
        return *this;
    }
    RowExtras& operator=(RowExtras&& other) noexcept {
        RowExtras taken(static_cast<RowExtras&&>(other));
        Swap(taken);
        return *this;
    }
    ~RowExtras() { Release(); }

    const CStringArray& Texts() const;
    // Whether the list holds the count texts of texts from at.
    bool SameAs(const CStringArray& texts, INT_PTR at, INT_PTR count) const;
    friend bool operator==(const RowExtras& a, const RowExtras& b) {
        return a.block_ == b.block_ || a.SameAs(b.Texts(), 0, b.Texts().GetSize());
    }
    // Whether the two share one list (equal lists may not).
    bool SharesWith(const RowExtras& other) const { return block_ == other.block_; }
    // Written as the list it holds; read as Of makes it.
    void Serialize(CArchive& ar);

private:
    struct Block {
        std::atomic<std::uint32_t> holders;
        CStringArray texts;
    };

    void Swap(RowExtras& other) noexcept {
        Block* mine = block_;
        block_ = other.block_;
        other.block_ = mine;
    }
    void Hold() const {
        if (block_) block_->holders.fetch_add(1, std::memory_order_relaxed);
    }
    void Release() noexcept;

    Block* block_ = nullptr;
};
