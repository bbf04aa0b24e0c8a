#include "tree_index.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "handle_table.h"
#include "pic_component.h"
#include "win32/lasting_global.h"

namespace pic_handle_index {

// What one component is listed under. Buckets point at the listing, not at the
// component, so two components trade listings without visiting their keys.
struct Listing {
    CPicCom2* pic;  // null: the component went with its tree and the listing awaits the sweep
    // Each key once. A merged component answers to thousands of keys, while a key
    // names one or two listings: noting one more looks in the key's bucket, not here.
    KeyList keys;
};

namespace {

struct HandleIndex {
    NumberTable numbers;
    TextTable texts;
    std::size_t listings = 0;  // live ones
    // While a tree is released, the listings of the components it frees; swept at its end.
    unsigned releases = 0;
    std::vector<Listing*> released;
    // Set once the program ends: components freed after that leave the tables alone.
    bool closed = false;
    // The keys PrefetchAhead parsed last, by their place: each key is read ahead of for
    // several steps, and parsed once. Only what is read ahead depends on it, never an answer.
    struct AheadKey {
        const CString* key = nullptr;
        std::uint64_t number = 0;
        bool isNumber = false;
    };
    std::array<AheadKey, 8> ahead;

    void Remove(const Key& key, const Listing* listing) {
        if (!key.text) return numbers.Remove(key.number, listing);
        if (key.text->second.Remove(listing)) texts.erase(key.text->first);
    }
};

// Never destroyed: the tree may be freed after this file's statics at the program's
// end. It sits in the library's own storage, and the library's unload gives back what
// the tables hold.
HandleIndex& Index() {
    static pv::LastingGlobal<HandleIndex> index;
    return *index;
}

struct IndexRelease {
    ~IndexRelease() {
        HandleIndex& index = Index();
        index.numbers = NumberTable();
        TextTable().swap(index.texts);
        for (Listing* listing : index.released) delete listing;
        std::vector<Listing*>().swap(index.released);
        index.closed = true;
    }
};
const IndexRelease indexRelease;

// A component is noted under its own handle again and again as its instances change:
// the few keys of a single one are compared before the key is looked up.
constexpr std::size_t kKeysCompared = 4;

// Which key a text is: a handle's number, or the text itself.
struct KeyLookup {
    std::uint64_t number = 0;
    bool isNumber = false;

    explicit KeyLookup(const CString& text) { isNumber = CanonicalHandle(text.view(), number); }

    bool Is(const Key& key, const CString& text) const {
        return isNumber ? !key.text && key.number == number : key.text && key.text->first == text.str();
    }
};

}  // namespace

Listed::~Listed() {
    std::unique_ptr<Listing> listing(listing_);
    HandleIndex& index = Index();
    if (!listing || index.closed) return;
    --index.listings;
    if (index.releases > 0) {
        listing->pic = nullptr;
        index.released.push_back(listing.release());
        return;
    }
    listing->keys.ForEach([&](const Key& key) { index.Remove(key, listing.get()); });
}

void Listed::Note(const CString& key) {
    if (key.IsEmpty()) return;
    HandleIndex& index = Index();
    if (index.closed) return;
    if (!listing_) {
        listing_ = new Listing{pic_, {}};
        ++index.listings;
    }
    KeyList& keys = listing_->keys;
    const KeyLookup lookup(key);
    if (keys.Size() <= kKeysCompared && keys.Any([&](const Key& held) { return lookup.Is(held, key); })) return;
    Key noted;
    Bucket* bucket = nullptr;
    if (lookup.isNumber) {
        noted.number = lookup.number;
        bucket = &index.numbers.FindOrAdd(lookup.number);
    } else {
        noted.text = &*index.texts.try_emplace(key.str()).first;
        bucket = &noted.text->second;
    }
    if (bucket->Holds(listing_)) return;
    bucket->Append(listing_);
    keys.Add(noted);
}

void Listed::Prefetch(const CString& key) {
    std::uint64_t number = 0;
    if (CanonicalHandle(key.view(), number)) Index().numbers.Prefetch(number);
}

void Listed::Clear() {
    HandleIndex& index = Index();
    if (!listing_ || index.closed) return;
    listing_->keys.ForEach([&](const Key& key) { index.Remove(key, listing_); });
    listing_->keys.Clear();
}

void Listed::Exchange(Listed& other) {
    std::swap(listing_, other.listing_);
    if (listing_) listing_->pic = pic_;
    if (other.listing_) other.listing_->pic = other.pic_;
}

TreeRelease::TreeRelease() { ++Index().releases; }

TreeRelease::~TreeRelease() {
    HandleIndex& index = Index();
    if (--index.releases > 0 || index.closed) return;
    if (index.listings == 0) {
        // The usual end of a tree: nothing outlived it, nothing needs picking out.
        index.numbers.Clear();
        index.texts.clear();
    } else {
        const auto gone = [](const Listing* listing) { return !listing->pic; };
        index.numbers.RemoveIf(gone);
        for (auto entry = index.texts.begin(); entry != index.texts.end();) {
            entry->second.RemoveIf(gone);
            entry = entry->second.Empty() ? index.texts.erase(entry) : std::next(entry);
        }
    }
    for (Listing* listing : index.released) delete listing;
    index.released.clear();
}

void VisitCandidates(const CString& key, bool (*visit)(void* context, CPicCom2* pic), void* context) {
    HandleIndex& index = Index();
    const KeyLookup lookup(key);
    const Bucket* bucket = nullptr;
    if (lookup.isNumber) {
        bucket = index.numbers.Find(lookup.number);
    } else if (const auto found = index.texts.find(key.str()); found != index.texts.end()) {
        bucket = &found->second;
    }
    if (!bucket) return;
    // A listing released with its tree answers for nobody until the sweep takes it out.
    bucket->ForEach([&](const Listing* listing) { return !listing->pic || visit(context, listing->pic); });
}

void PrefetchAhead(const CString* keys, std::size_t count, std::size_t at) {
    HandleIndex& index = Index();
    if (index.closed || !keys) return;
    // The steps, nearest key first: the components' insides, the components, the listings.
    constexpr std::size_t kSteps = 5;
    static_assert(kSteps < std::tuple_size_v<decltype(index.ahead)>);
    for (std::size_t ahead = 1; ahead <= kSteps && at + ahead < count; ++ahead) {
        HandleIndex::AheadKey& parsed = index.ahead[(at + ahead) % index.ahead.size()];
        if (parsed.key != &keys[at + ahead]) {
            parsed.key = &keys[at + ahead];
            parsed.isNumber = CanonicalHandle(parsed.key->view(), parsed.number);
        }
        if (!parsed.isNumber) continue;
        const std::uint64_t number = parsed.number;
        if (ahead == kSteps) {
            index.numbers.Prefetch(number);
            continue;
        }
        const Bucket* bucket = index.numbers.Find(number);
        if (!bucket) continue;
        bucket->ForEach([ahead](const Listing* listing) {
            if (ahead == kSteps - 1) {
                __builtin_prefetch(listing);
            } else if (listing->pic) {
                listing->pic->PrefetchStep(static_cast<int>(ahead));
            }
            return true;
        });
    }
}

std::vector<CPicCom2*> Candidates(const CString& key) {
    std::vector<CPicCom2*> pics;
    ForEachCandidate(key, [&pics](CPicCom2* pic) {
        pics.push_back(pic);
        return true;
    });
    return pics;
}

}  // namespace pic_handle_index
