#pragma once
// The last few shared values made, for the next equal one to share instead of being
// made again: a run files tens of thousands of rows one object after another, and the
// rows of one kind carry the same few texts (the kind's attribute path, the "MATNAME"
// and "BAK" pairs of the materials). Like the component tree it serves, a set of
// recent values is used on one thread.

#include <array>
#include <cstddef>

#include "win32/lasting_global.h"

template <class Shared, std::size_t kKept>
class RecentShares {
public:
    // The kept value that same answers yes for, the latest kept first; null for none.
    template <class Same>
    const Shared* Find(Same same) const {
        std::size_t at = next_;
        for (std::size_t i = 0; i < kKept; ++i) {
            at = at == 0 ? kKept - 1 : at - 1;
            if (same(kept_[at])) return &kept_[at];
        }
        return nullptr;
    }
    // Keeps shared in place of the one kept longest.
    void Keep(const Shared& shared) {
        kept_[next_] = shared;
        next_ = next_ + 1 == kKept ? 0 : next_ + 1;
    }
    // Lets go of every value kept (the library's unload).
    void Forget() { kept_.fill(Shared()); }

private:
    std::array<Shared, kKept> kept_{};
    std::size_t next_ = 0;
};

// The recent values of one kind for the library: never destroyed (a tree may be freed
// after the library's statics at the program's end), and let go of at the library's
// unload, when nothing would reach what they hold any more.
template <class Shared, std::size_t kKept>
class LastingRecentShares {
public:
    static RecentShares<Shared, kKept>& Get() {
        static pv::LastingGlobal<RecentShares<Shared, kKept>> recent;
        (void)&release;
        return *recent;
    }

private:
    struct Release {
        ~Release() { Get().Forget(); }
    };
    static inline const Release release{};
};
