#include "text_pool.h"

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

namespace pventities {

namespace {

// Looked up by the text itself: a text already pooled costs no copy.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>()(text); }
};

using Pool = std::unordered_set<std::string, TextHash, std::equal_to<>>;

}  // namespace

const char* PooledText(const char* text) {
    if (text == nullptr) return nullptr;
    static std::mutex lock;
    // Never destroyed: entities freed as the process ends may still point into it. A
    // set's elements stay where they are while it grows.
    static Pool* const pool = new Pool();
    const std::string_view wanted(text);
    const std::lock_guard<std::mutex> hold(lock);
    auto found = pool->find(wanted);
    if (found == pool->end()) found = pool->emplace(wanted).first;
    return found->c_str();
}

}  // namespace pventities
