#pragma once
// A dictionary: named objects it owns. Names compare ignoring ASCII case;
// iteration follows insertion order.

#include <string>
#include <utility>
#include <vector>

#include "acdb/db_object.h"
#include "acdb/journaled_list.h"

class AcDbDictionaryIterator {
public:
    bool done() const { return index_ >= entries_.size(); }
    bool next() {
        ++index_;
        return !done();
    }
    const ACHAR* name() const { return entries_[index_].first.c_str(); }
    AcDbObjectId objectId() const { return entries_[index_].second; }

private:
    friend class AcDbDictionary;
    explicit AcDbDictionaryIterator(std::vector<std::pair<std::string, AcDbObjectId>> entries)
        : entries_(std::move(entries)) {}
    std::vector<std::pair<std::string, AcDbObjectId>> entries_;
    std::size_t index_ = 0;
};

class AcDbDictionary : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDictionary);
    AcDbDictionary();

    Acad::ErrorStatus getAt(const ACHAR* name, AcDbObjectId& id) const;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbObject*& object, AcDb::OpenMode mode) const;
    bool has(const ACHAR* name) const;
    bool has(AcDbObjectId id) const;
    // Enters an object under the name; an object in no database is added to the
    // dictionary's database, owned by the dictionary, and stays open for write. The
    // dictionary must be open for write; a taken name is eDuplicateKey.
    Acad::ErrorStatus setAt(const ACHAR* name, AcDbObject* newValue, AcDbObjectId& newId);
    // Removes the entry (the object stays in the database); eKeyNotFound when absent.
    Acad::ErrorStatus remove(const ACHAR* name);
    Acad::ErrorStatus remove(const ACHAR* name, AcDbObjectId& removedId);
    int numEntries() const;
    // Entries whose objects are erased are left out. The caller deletes the iterator.
    AcDbDictionaryIterator* newIterator() const;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

    void setTreatElementsAsHard(bool doIt);

private:
    using Entry = std::pair<std::string, AcDbObjectId>;
    std::vector<Entry>::const_iterator find(const ACHAR* name) const;
    AcDbJournaledList<Entry> entries_;
    bool treatElementsAsHard_ = false;
};
