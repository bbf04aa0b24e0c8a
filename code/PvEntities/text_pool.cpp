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
    // A set's elements stay where they are while it grows. It goes with the module, when
    // no entity of the module's classes is left to read a text (an entity's destructor
    // reads none).
    static Pool pool;
    const std::string_view wanted(text);
    const std::lock_guard<std::mutex> hold(lock);
    auto found = pool.find(wanted);
    if (found == pool.end()) found = pool.emplace(wanted).first;
    return found->c_str();
}

}  // namespace pventities
