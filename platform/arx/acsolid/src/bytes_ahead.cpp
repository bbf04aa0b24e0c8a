// A save's B-rep bytes made ahead: the shapes the first pass hands over, made in
// batches of four on the worker threads and summed side by side, then taken by the
// second pass.
#include "bytes_ahead.h"

#include <array>
#include <deque>

#include <TopoDS_TShape.hxx>

#include "acdb/filing_ahead.h"
#include "acdb/memory_filer.h"
#include "address_map.h"
#include "shape.h"

namespace acsolid_detail {

namespace {

// A shape's bytes, made on a worker thread.
struct Made {
    TopoDS_Shape shape;
    std::string bytes;
    Adesk::UInt64 sum = 0;
    bool done = false;
};

// The shapes one job makes: a few, so that their sums are worked out side by side.
struct Batch {
    static constexpr std::size_t kShapes = 4;
    std::array<Made*, kShapes> made{};
    std::size_t count = 0;
};

// The save's shapes, each made once, numbered from 1 by their topology's address, and the
// jobs' batches (deques: the batches and the jobs hold their addresses). A node-based map
// by shape cost a tenth of the calling thread of a first save of 10 000 bodies: an
// allocation for each shape, and misses for its bucket and its node when the bytes were taken.
struct MadeAhead {
    std::deque<Made> made;
    AddressMap byShape{1024};
    std::deque<Batch> batches;

    Made* find(const TopoDS_TShape* key) {
        const int number = byShape.find(key);
        return number > 0 ? &made[static_cast<std::size_t>(number - 1)] : nullptr;
    }
};

void makeBatch(const Batch& batch) {
    std::array<const std::string*, Batch::kShapes> bytes{};
    std::array<Adesk::UInt64, Batch::kShapes> sums{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < batch.count; ++i) {
        Made* made = batch.made[i];
        made->done = shapeBytes(made->shape, made->bytes) == Acad::eOk;
        if (made->done) bytes[count++] = &made->bytes;
    }
    shapeBytesSums(bytes.data(), sums.data(), count);
    count = 0;
    for (std::size_t i = 0; i < batch.count; ++i)
        if (batch.made[i]->done) batch.made[i]->sum = sums[count++];
}

AcDbFilingAhead* aheadOf(AcDbDwgFiler* filer) {
    const auto* memory = AcDbMemoryFiler::cast(filer);
    return memory != nullptr ? memory->filingAhead() : nullptr;
}

}  // namespace

bool fillingAhead(AcDbDwgFiler* filer) {
    const AcDbFilingAhead* ahead = aheadOf(filer);
    return ahead != nullptr && ahead->gathering();
}

void makeBytesAhead(AcDbDwgFiler* filer, const TopoDS_Shape& shape) {
    AcDbFilingAhead* ahead = aheadOf(filer);
    if (ahead == nullptr || !ahead->gathering()) return;
    ahead->defer();
    if (shape.IsNull()) return;
    MadeAhead& all = ahead->results<MadeAhead>();
    const TopoDS_TShape* key = shape.TShape().get();
    if (all.byShape.find(key) != 0) return;
    Made& made = all.made.emplace_back();
    made.shape = shape;
    all.byShape.put(key, static_cast<int>(all.made.size()));
    // A batch's job runs after the gathering, when the batch holds all it will.
    if (all.batches.empty() || all.batches.back().count == Batch::kShapes)
        ahead->add([batch = &all.batches.emplace_back()] { makeBatch(*batch); });
    Batch& batch = all.batches.back();
    batch.made[batch.count++] = &made;
}

bool takeBytesMadeAhead(AcDbDwgFiler* filer, const TopoDS_Shape& shape, std::string& bytes, Adesk::UInt64& sum) {
    AcDbFilingAhead* ahead = aheadOf(filer);
    if (ahead == nullptr || ahead->gathering() || shape.IsNull()) return false;
    Made* made = ahead->results<MadeAhead>().find(shape.TShape().get());
    if (made == nullptr || !made->done || !made->shape.IsEqual(shape)) return false;
    // Taken once: a second solid of the same shape makes its own.
    bytes = std::move(made->bytes);
    sum = made->sum;
    made->done = false;
    return true;
}

}  // namespace acsolid_detail
