// A save's B-rep bytes made ahead: the shapes the first pass hands over, made in
// batches of four on the worker threads and summed side by side, then taken by the
// second pass.
#include "bytes_ahead.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include <TopoDS_TShape.hxx>

#include "acdb/filing_ahead.h"
#include "acdb/memory_filer.h"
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
    std::vector<Made*> made;
};

// The save's shapes by their topology, each made once, and the jobs' batches.
struct MadeAhead {
    std::unordered_map<const TopoDS_TShape*, std::unique_ptr<Made>> byShape;
    std::vector<std::unique_ptr<Batch>> batches;
};

void makeBatch(const Batch& batch) {
    std::array<const std::string*, Batch::kShapes> bytes{};
    std::array<Adesk::UInt64, Batch::kShapes> sums{};
    std::size_t count = 0;
    for (Made* made : batch.made) {
        made->done = shapeBytes(made->shape, made->bytes) == Acad::eOk;
        if (made->done) bytes[count++] = &made->bytes;
    }
    shapeBytesSums(bytes.data(), sums.data(), count);
    count = 0;
    for (Made* made : batch.made)
        if (made->done) made->sum = sums[count++];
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
    auto [at, fresh] = all.byShape.try_emplace(shape.TShape().get());
    if (!fresh) return;
    at->second = std::make_unique<Made>();
    at->second->shape = shape;
    // A batch's job runs after the gathering, when the batch holds all it will.
    if (all.batches.empty() || all.batches.back()->made.size() == Batch::kShapes) {
        all.batches.push_back(std::make_unique<Batch>());
        ahead->add([batch = all.batches.back().get()] { makeBatch(*batch); });
    }
    all.batches.back()->made.push_back(at->second.get());
}

bool takeBytesMadeAhead(AcDbDwgFiler* filer, const TopoDS_Shape& shape, std::string& bytes, Adesk::UInt64& sum) {
    AcDbFilingAhead* ahead = aheadOf(filer);
    if (ahead == nullptr || ahead->gathering() || shape.IsNull()) return false;
    auto& byShape = ahead->results<MadeAhead>().byShape;
    const auto at = byShape.find(shape.TShape().get());
    if (at == byShape.end() || !at->second->done || !at->second->shape.IsEqual(shape)) return false;
    // Taken once: a second solid of the same shape makes its own.
    bytes = std::move(at->second->bytes);
    sum = at->second->sum;
    byShape.erase(at);
    return true;
}

}  // namespace acsolid_detail
