/*
 * Finds bodies in a drawing's raw bytes by searching for the header text and checking the tagged
 * items around it, without parsing the drawing. The offsets FiledBodies returns are what the other
 * functions read and write by, so they hold only while the bytes keep their length. ResumBodies
 * overwrites in place and leaves them valid; after ReplaceBody, which may change the length, the
 * bodies have to be found again.
 */
#include "body_sums.h"

#include <algorithm>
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
    // The bound covers the tag and the value, 9 bytes for a 64-bit one. For kBytes the value is
    // only the length, so the caller must check that the bytes themselves fit.
    if (at + 1 + sizeof value > bytes.size() || bytes[at] != static_cast<char>(type)) return false;
    std::memcpy(&value, bytes.data() + at + 1, sizeof value);
    return true;
}

// The tag counts in each size: 5 bytes for a count, 9 for a block's head, 9 for a checksum, and so
// 18 for a record's two sizes.
constexpr std::size_t kCountItem = 1 + sizeof(std::uint32_t);
constexpr std::size_t kBlockHead = 1 + sizeof(std::uint64_t);
constexpr std::size_t kSumItem = 1 + sizeof(std::uint64_t);
// A drawing file's record ends its head with its size twice: a value, then the header of
// its bytes.
constexpr std::size_t kRecordSizes = kSumItem + kBlockHead;
// The most a block of a body holds.
constexpr std::size_t kBlockSize = 1u << 16;

// The width written follows the type of the argument, so callers cast to exactly the type ItemAt
// later reads.
template <typename Value>
void PutItem(std::string& bytes, ItemType type, Value value) {
    bytes.push_back(static_cast<char>(type));
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The offset of the sizes ahead of the nearest record holding the bytes from `from` to
// `to`, or npos.
std::size_t RecordSizesAt(const std::string& drawing, std::size_t from, std::size_t to) {
    // The decrement in the condition makes from - 18 the first offset tried, the last at which
    // both sizes still end ahead of `from`. With `from` below 18 the loop does not run.
    for (std::size_t at = from >= kRecordSizes ? from - kRecordSizes + 1 : 0; at-- > 0;) {
        std::uint64_t size = 0;
        std::uint64_t again = 0;
        if (ItemAt(drawing, at, ItemType::kUInt64, size) && ItemAt(drawing, at + kSumItem, ItemType::kBytes, again) &&
            size == again && at + kRecordSizes + size >= to)
            return at;
    }
    return std::string::npos;
}

}  // namespace

std::vector<FiledBody> FiledBodies(const std::string& drawing) {
    std::vector<FiledBody> bodies;
    for (std::size_t at = drawing.find(kBrepHeader); at != std::string::npos; at = drawing.find(kBrepHeader, at + 1)) {
        std::uint32_t count = 0;
        // Fourteen bytes must precede the header text; the test comes first because the
        // subtraction would otherwise wrap.
        if (at < kBlockHead + kCountItem || !ItemAt(drawing, at - kBlockHead - kCountItem, ItemType::kUInt32, count))
            continue;
        FiledBody body;
        std::size_t block = at - kBlockHead;
        std::uint64_t total = 0;
        std::uint64_t length = 0;
        // ItemAt has shown that the block's head fits, so the subtraction cannot wrap. A count of
        // 70000 is met by blocks of 65536 and 4464 bytes.
        while (total < count && ItemAt(drawing, block, ItemType::kBytes, length) &&
               length <= drawing.size() - block - kBlockHead) {
            body.blocks.emplace_back(block + kBlockHead, static_cast<std::size_t>(length));
            total += length;
            block += kBlockHead + length;
        }
        std::uint64_t sum = 0;
        // Blocks that overshoot the count are refused here, as are those that end before reaching
        // it.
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
        // The old sum is never compared, and the new one has the same eight bytes, so the offsets
        // of later bodies stay right.
        const std::uint64_t sum = acsolid_detail::shapeBytesSum(BodyBytes(drawing, body));
        std::memcpy(drawing.data() + body.sumAt, &sum, sizeof sum);
    }
    return bodies.size();
}

bool ReplaceBody(std::string& drawing, const FiledBody& body, const std::string& bytes) {
    // A count of zero followed directly by a 64-bit item is found as a body without blocks, for
    // which front() would be undefined.
    if (body.blocks.empty() || bytes.empty()) return false;
    const std::size_t from = body.blocks.front().first - kBlockHead - kCountItem;
    const std::size_t to = body.sumAt + sizeof(std::uint64_t);
    const std::size_t sizes = RecordSizesAt(drawing, from, to);
    if (sizes == std::string::npos) return false;
    std::string items;
    PutItem(items, ItemType::kUInt32, static_cast<std::uint32_t>(bytes.size()));
    for (std::size_t at = 0; at < bytes.size(); at += kBlockSize) {
        const std::size_t length = std::min(kBlockSize, bytes.size() - at);
        PutItem(items, ItemType::kBytes, static_cast<std::uint64_t>(length));
        items.append(bytes, at, length);
    }
    PutItem(items, ItemType::kUInt64, acsolid_detail::shapeBytesSum(bytes));
    std::uint64_t size = 0;
    ItemAt(drawing, sizes, ItemType::kUInt64, size);
    // Replacing 100 bytes in one block (123 with count, head and sum) by 70000 in two (70032) adds
    // 69909. The record spans `from` to `to`, so the subtraction stays at or above zero.
    size = size - (to - from) + items.size();
    std::memcpy(drawing.data() + sizes + 1, &size, sizeof size);
    std::memcpy(drawing.data() + sizes + kSumItem + 1, &size, sizeof size);
    drawing.replace(from, to - from, items);
    return true;
}

}  // namespace pv::fuzz
