/*
 * Makes, counts and frees the single-allocation blocks behind immutable texts, and chooses which
 * block an equal text reuses. With a pool open on the thread, requests go through that pool's two
 * maps; with none open, Intern and InternStored make a fresh block. Pools form a stack through a
 * thread-local pointer and each one's link to the pool before it, so they must close in reverse
 * order of opening, on the thread that opened them.
 */
#include "shared_text.h"

#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include "mfc/archive.h"
#include "recent_shares.h"
#include "win32/codepage.h"

SharedText::SharedText(std::string_view text) {
    if (text.empty()) return;
    if (text.size() >= std::numeric_limits<std::uint32_t>::max()) throw std::length_error("text too long to share");
    // Header, characters and closing zero share one allocation: a text of 5 bytes takes
    // sizeof(Block) + 6.
    void* room = ::operator new(sizeof(Block) + text.size() + 1);
    auto* block = new (room) Block{{1}, static_cast<std::uint32_t>(text.size())};
    char* chars = reinterpret_cast<char*>(block + 1);
    std::memcpy(chars, text.data(), text.size());
    chars[text.size()] = '\0';
    block_ = block;
}

void SharedText::Release() noexcept {
    if (!block_) return;
    // fetch_sub returns the count before the subtraction, so 1 means this was the last holder.
    if (block_->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block_->~Block();
        ::operator delete(block_);
    }
    block_ = nullptr;
}

namespace {

thread_local SharedTextPool* openPool = nullptr;

// The texts shared last by ShareRecent.
RecentShares<SharedText, 8>& RecentTexts() { return LastingRecentShares<SharedText, 8>::Get(); }

}  // namespace

SharedTextPool::SharedTextPool() : outer_(openPool) { openPool = this; }

SharedTextPool::~SharedTextPool() { openPool = outer_; }

SharedText SharedTextPool::Intern(std::string_view text) {
    return openPool && !text.empty() ? openPool->Share(text) : SharedText(text);
}

SharedText SharedTextPool::ShareRecent(std::string_view text) {
    if (text.empty()) return SharedText();
    auto& recent = RecentTexts();
    if (const SharedText* kept = recent.Find([text](const SharedText& made) { return made.view() == text; }))
        return *kept;
    SharedText made(text);
    recent.Keep(made);
    return made;
}

SharedText SharedTextPool::InternStored(std::string_view stored) {
    if (openPool && !stored.empty()) return openPool->ShareStored(stored);
    return SharedText(pv::codepage::GbkToUtf8(stored));
}

SharedText SharedTextPool::ShareStored(std::string_view stored) {
    const auto found = stored_.find(stored);
    if (found != stored_.end()) return found->second;
    // Going through Share gives a text met both in UTF-8 and in code page 936 one block.
    SharedText shared = Share(pv::codepage::GbkToUtf8(stored));
    stored_.emplace(std::string(stored), shared);
    return shared;
}

SharedText SharedTextPool::Share(std::string_view text) {
    const auto found = texts_.find(text);
    if (found != texts_.end()) return found->second;
    SharedText made(text);
    // The key views the block's characters, not the caller's buffer, which may go; the copy beside
    // it keeps them alive.
    texts_.emplace(made.view(), made);
    return made;
}

SharedText ReadSharedText(CArchive& ar) {
    std::string scratch;
    bool stored = false;
    const std::string_view text = ar.ReadStoredString(scratch, stored);
    return stored ? SharedTextPool::InternStored(text) : SharedTextPool::Intern(text);
}
