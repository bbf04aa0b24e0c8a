#include "shared_text.h"

#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include "win32/codepage.h"

SharedText::SharedText(std::string_view text) {
    if (text.empty()) return;
    if (text.size() >= std::numeric_limits<std::uint32_t>::max()) throw std::length_error("text too long to share");
    void* room = ::operator new(sizeof(Block) + text.size() + 1);
    auto* block = new (room) Block{{1}, static_cast<std::uint32_t>(text.size())};
    char* chars = reinterpret_cast<char*>(block + 1);
    std::memcpy(chars, text.data(), text.size());
    chars[text.size()] = '\0';
    block_ = block;
}

void SharedText::Release() noexcept {
    if (!block_) return;
    if (block_->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block_->~Block();
        ::operator delete(block_);
    }
    block_ = nullptr;
}

namespace {

thread_local SharedTextPool* openPool = nullptr;

}  // namespace

SharedTextPool::SharedTextPool() : outer_(openPool) { openPool = this; }

SharedTextPool::~SharedTextPool() { openPool = outer_; }

SharedText SharedTextPool::Intern(std::string_view text) {
    return openPool && !text.empty() ? openPool->Share(text) : SharedText(text);
}

SharedText SharedTextPool::InternStored(std::string_view stored) {
    if (openPool && !stored.empty()) return openPool->ShareStored(stored);
    return SharedText(pv::codepage::GbkToUtf8(stored));
}

SharedText SharedTextPool::ShareStored(std::string_view stored) {
    const auto found = stored_.find(stored);
    if (found != stored_.end()) return found->second;
    SharedText shared = Share(pv::codepage::GbkToUtf8(stored));
    stored_.emplace(std::string(stored), shared);
    return shared;
}

SharedText SharedTextPool::Share(std::string_view text) {
    const auto found = texts_.find(text);
    if (found != texts_.end()) return found->second;
    SharedText made(text);
    texts_.emplace(made.view(), made);
    return made;
}
