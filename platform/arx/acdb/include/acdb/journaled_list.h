#pragma once
// A container's list of entries (the entities of a block record, the records of a
// table, the entries of a dictionary) that keeps a journal of its changes. An undo or
// cancel image of the container holds a mark in the journal instead of a copy of every
// entry, so opening a container for write costs the same whether it holds ten entries
// or a hundred thousand; restoring the image takes the later changes back, newest first.

#include <cstddef>
#include <utility>
#include <vector>

#include "acdb/dwg_filer.h"

template <typename Entry>
class AcDbJournaledList {
public:
    using Mark = Adesk::UInt64;

    const std::vector<Entry>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }

    void append(Entry entry) {
        changes_.push_back(Change{Change::kAppend, items_.size(), {}});
        items_.push_back(std::move(entry));
    }

    void eraseAt(std::size_t index) {
        changes_.push_back(Change{Change::kErase, index, {items_[index]}});
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // The whole list replaced (an object read from a file or copied from another).
    void assign(std::vector<Entry> entries) {
        changes_.push_back(Change{Change::kAssign, 0, std::move(items_)});
        items_ = std::move(entries);
    }

    // The list's state now, for an image to come back to.
    Mark mark() const { return forgotten_ + changes_.size(); }

    // Takes back every change made since the mark. False, with nothing changed, for a
    // mark this list cannot come back to (later than now, or older than what it keeps).
    bool restore(Mark mark) {
        if (mark < forgotten_ || mark > this->mark()) return false;
        while (this->mark() > mark) {
            Change& change = changes_.back();
            switch (change.kind) {
                case Change::kAppend: items_.pop_back(); break;
                case Change::kErase:
                    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(change.index),
                                  std::move(change.before.front()));
                    break;
                case Change::kAssign: items_ = std::move(change.before); break;
            }
            changes_.pop_back();
        }
        return true;
    }

    // An image's mark on an undo filer (in place of the entries). When no other image
    // of the owner is kept, the journal before now is dropped first: no one can ask for
    // an earlier state, and marks keep counting, so an older mark is refused, not misread.
    void writeMark(AcDbDwgFiler* filer, bool otherImagesKept) const {
        if (!otherImagesKept) {
            forgotten_ = mark();
            changes_.clear();
        }
        filer->writeUInt64(mark());
    }

    // Brings the list back to the image's mark; a mark it cannot come back to fails the
    // filer, and the list stays as it is.
    Acad::ErrorStatus readMark(AcDbDwgFiler* filer) {
        Mark mark = 0;
        if (filer->readUInt64(&mark) != Acad::eOk) return filer->filerStatus();
        if (!restore(mark)) filer->setFilerStatus(Acad::eFilerError);
        return filer->filerStatus();
    }

private:
    struct Change {
        enum Kind { kAppend, kErase, kAssign } kind;
        std::size_t index;
        std::vector<Entry> before;  // the erased entry, or the replaced list
    };
    std::vector<Entry> items_;
    // Bookkeeping of the images, not part of the list's value: taking an image may trim it.
    mutable std::vector<Change> changes_;
    mutable Mark forgotten_ = 0;  // the number of changes no longer kept
};
