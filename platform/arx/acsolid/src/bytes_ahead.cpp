#include "bytes_ahead.h"

#include <memory>
#include <unordered_map>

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

// The save's shapes by their topology, each made once.
struct MadeAhead {
    std::unordered_map<const TopoDS_TShape*, std::unique_ptr<Made>> byShape;
};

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
    auto [at, fresh] = ahead->results<MadeAhead>().byShape.try_emplace(shape.TShape().get());
    if (!fresh) return;
    at->second = std::make_unique<Made>();
    Made* made = at->second.get();
    made->shape = shape;
    ahead->add([made] {
        made->done = shapeBytes(made->shape, made->bytes) == Acad::eOk;
        if (made->done) made->sum = shapeBytesSum(made->bytes);
    });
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
