#pragma once
// Checks a drawing file's read leaves to the end of its objects. A check that costs the
// same for each object alone but much less for many side by side (the sums of bodies'
// bytes) is gathered while the objects are read and run once they all are: until then
// nothing of what it guards may be used (a drawing read hands nothing to the kernel), and
// a check that fails fails the whole read, naming the object whose read gathered it.
// Reads of an object alone (undo, copies, a save's read-back) check everything at once.

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class AcDbReadChecks {
public:
    // One kind of check, gathered over the objects of a read.
    class Batch {
    public:
        virtual ~Batch() = default;
        // Runs the checks gathered since the last run and forgets them; the reading number
        // of the object of each check that fails is added to failed.
        virtual void run(std::vector<std::size_t>& failed) = 0;
    };

    // The read numbers its objects in the order it reads them; a check gathered while an
    // object is read is that object's.
    void setReading(std::size_t number) { reading_ = number; }
    std::size_t reading() const { return reading_; }
    // The checks of one kind, made on first asking and kept to the end of the read.
    template <typename Kind>
    Kind& batch() {
        static const char kind = 0;
        for (auto& [key, held] : batches_)
            if (key == &kind) return static_cast<Kind&>(*held);
        batches_.emplace_back(&kind, std::make_unique<Kind>());
        return static_cast<Kind&>(*batches_.back().second);
    }
    // Runs every check gathered so far; the first object, by reading number, whose check
    // failed, if one did.
    std::optional<std::size_t> run();

private:
    std::size_t reading_ = 0;
    std::vector<std::pair<const char*, std::unique_ptr<Batch>>> batches_;
};
