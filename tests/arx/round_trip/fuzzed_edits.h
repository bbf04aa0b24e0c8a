#pragma once
// Fuzzed edits of the entity classes, for the test that every drawing saved reopens.
// Each class registers how to make one of its entities and how to change it through
// its own setters with values from a FuzzedValues source. The host's classes are
// always there; a module's tests add theirs (a RegisterFuzzedEdit at namespace scope
// in the test program) and run ExpectFuzzedDrawingsReopen and
// ExpectNonFiniteEditsRefused, so one drawing holds the host's classes and theirs.

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "acdb/entity.h"
#include "acge/point2d.h"
#include "acge/point3d.h"
#include "acge/vector3d.h"

// Mostly ordinary numbers, now and then one a drawing cannot hold (NaN, an infinity)
// or one at the edge of what it can (the largest double, a denormal, zero).
class FuzzedValues {
public:
    enum class Mix { kMostlyOrdinary, kNonFiniteOnly };
    explicit FuzzedValues(unsigned seed, Mix mix = Mix::kMostlyOrdinary) : random_(seed), mix_(mix) {}
    double number();
    AcGePoint2d point2d() { return {number(), number()}; }
    AcGePoint3d point() { return {number(), number(), number()}; }
    AcGeVector3d vector() { return {number(), number(), number()}; }
    unsigned below(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(random_); }

private:
    std::mt19937 random_;
    Mix mix_;
};

struct FuzzedEdit {
    using Edit = std::function<void(AcDbEntity&, FuzzedValues&)>;
    std::string className;
    // A sound entity of the class, not yet in a database.
    std::function<AcDbEntity*()> make;
    // Changes it through its setters (each call may be refused).
    Edit edit;
};

// The host's own classes (host_class_edits.cpp), always registered first.
std::vector<FuzzedEdit> HostClassEdits();

std::vector<FuzzedEdit>& FuzzedEdits();

struct RegisterFuzzedEdit {
    explicit RegisterFuzzedEdit(FuzzedEdit edit) { FuzzedEdits().push_back(std::move(edit)); }
};

// For each seed: a new drawing holding one entity of every registered class, each
// edited a few times, is saved and opened again; the save must succeed (the setters
// refused what a file cannot hold) and every object must read back as it was saved.
void ExpectFuzzedDrawingsReopen(const std::string& folder, unsigned seeds);

// Edits whose every value is NaN or infinite are refused whole: each registered entity
// files the same bytes after them as before.
void ExpectNonFiniteEditsRefused();

// The host's transform keeps only what reads back: moved by 1e308 twice (the second
// move carries a coordinate beyond the largest number), each registered entity either
// reads back after a move or is left filing the bytes it filed before it.
void ExpectTransformsKeepWhatReadsBack();
