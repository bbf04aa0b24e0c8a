#include "body_sums.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "acdb/memory_filer.h"
#include "bytes_sum.h"

namespace pv::fuzz {

namespace {

using ItemType = AcDbMemoryFiler::ItemType;
constexpr std::string_view kBrepHeader = "\nOpen CASCADE Topology V";

// The value of the memory filer's item of the type at the offset (its tag, then its bytes).
template <typename Value>
bool ItemAt(const std::string& bytes, std::size_t at, ItemType type, Value& value) {
    if (at + 1 + sizeof value > bytes.size() || bytes[at] != static_cast<char>(type)) return false;
    std::memcpy(&value, bytes.data() + at + 1, sizeof value);
    return true;
}

constexpr std::size_t kCountItem = 1 + sizeof(std::uint32_t);
constexpr std::size_t kBlockHead = 1 + sizeof(std::uint64_t);

}  // namespace

std::vector<FiledBody> FiledBodies(const std::string& drawing) {
    std::vector<FiledBody> bodies;
    for (std::size_t at = drawing.find(kBrepHeader); at != std::string::npos; at = drawing.find(kBrepHeader, at + 1)) {
        std::uint32_t count = 0;
        if (at < kBlockHead + kCountItem || !ItemAt(drawing, at - kBlockHead - kCountItem, ItemType::kUInt32, count))
            continue;
        FiledBody body;
        std::size_t block = at - kBlockHead;
        std::uint64_t total = 0;
        std::uint64_t length = 0;
        while (total < count && ItemAt(drawing, block, ItemType::kBytes, length) &&
               length <= drawing.size() - block - kBlockHead) {
            body.blocks.emplace_back(block + kBlockHead, static_cast<std::size_t>(length));
            total += length;
            block += kBlockHead + length;
        }
        std::uint64_t sum = 0;
        if (total != count || !ItemAt(drawing, block, ItemType::kUInt64, sum)) continue;
        body.sumAt = block + 1;
        bodies.push_back(std::move(body));
    }
    return bodies;
}

std::string BodyBytes(const std::string& drawing, const FiledBody& body) {
    std::string bytes;
    for (const auto& [at, length] : body.blocks) bytes.append(drawing, at, length);
    return bytes;
}

std::size_t ResumBodies(std::string& drawing) {
    const std::vector<FiledBody> bodies = FiledBodies(drawing);
    for (const FiledBody& body : bodies) {
        const std::uint64_t sum = acsolid_detail::shapeBytesSum(BodyBytes(drawing, body));
        std::memcpy(drawing.data() + body.sumAt, &sum, sizeof sum);
    }
    return bodies.size();
}

}  // namespace pv::fuzz
