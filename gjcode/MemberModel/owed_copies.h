#pragma once
// The copies a deferred explosion owes a composite: a later run stands every merged
// instance alone before it recalculates the objects, and most of those copies would
// be removed again, unseen, when their objects are recalculated. The explosion keeps
// what each copy needs (its instance group, the identifiers it would have drawn, a
// frozen copy of its source) and the composite makes the copies owed, where the
// explosion would have put them, before anything reads its children.

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "mfc/cstring.h"

class CComposite;
class CPicCom2;
class CSameDataPic;

struct OwedCopies {
    // A copy owed: the group it shows, the counter it draws its identifiers after and
    // the frozen source it copies.
    struct Slot {
        std::unique_ptr<CSameDataPic> group;
        long idsFrom = 0;
        std::size_t source = 0;
        bool dropped = false;
        // A part was moved under the copy where it hung last already: made, the copy has
        // its groups rebuilt, as that move left it.
        bool regrouped = false;
    };
    // A child as the composite held it when the copies were owed (or as it was inserted
    // among those since), and the copies that stand right after it; present until it
    // leaves the composite.
    struct Entry {
        long id = 0;
        bool present = true;
        std::vector<std::size_t> slots;
    };

    OwedCopies();
    ~OwedCopies();

    std::list<Entry> order;
    std::unordered_map<long, std::list<Entry>::iterator> entryOf;
    // The largest id in entryOf: a larger one is not there.
    long largestId = 0;
    std::vector<std::unique_ptr<CPicCom2>> sources;
    std::vector<long> sizes;
    std::vector<Slot> slots;
    std::size_t owed = 0;
};

namespace owed_copies {

// Whether an explosion may defer its copies (always, unless a test compares with the
// explosion that makes them at once).
bool Enabled();
void SetEnabled(bool enabled);
// Every copy owed to a composite that owes one for handle is made now.
void MakeFor(const CString& handle);
// The composite and slot of the one copy owed for handle; false when none or several.
bool OwedOnce(const CString& handle, CComposite*& holder, std::size_t& slot);

}  // namespace owed_copies
