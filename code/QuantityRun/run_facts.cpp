// The facts a calculation run keeps while it lasts.
#include "QuantityRun/RunFacts.h"

#include "run_facts.h"

namespace {

std::unique_ptr<quantityrun::RunFacts>& ThreadFacts() {
    thread_local std::unique_ptr<quantityrun::RunFacts> facts;
    return facts;
}

}  // namespace

quantityrun::RunFacts* quantityrun::KeptRunFacts() { return ThreadFacts().get(); }

// Only the guard that finds the thread's slot empty creates the facts, and only that guard drops
// them; a nested one shares them and leaves them in place.
RunFactsKept::RunFactsKept() : outermost_(ThreadFacts() == nullptr) {
    if (outermost_) ThreadFacts() = std::make_unique<quantityrun::RunFacts>();
}

RunFactsKept::~RunFactsKept() {
    if (outermost_) ThreadFacts().reset();
}
