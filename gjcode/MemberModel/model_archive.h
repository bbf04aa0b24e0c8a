#pragma once
// Object arrays of the result file: the count, then each element as a tagged
// object reference, as the class library's object array writes them.

#include <memory>
#include <vector>

#include "mfc/archive.h"

template <class T>
void StoreObjectArray(CArchive& ar, const std::vector<T*>& objects) {
    ar.WriteCount(objects.size());
    for (const T* object : objects) ar.WriteObject(object);
}

// Each object of a tree has one owner. An archive may refer back to an object read
// before, or to one whose own arrays are being read: taking such an object would
// give it two owners, or make it its own ancestor. One object array being read; the
// outermost one starts afresh.
class ObjectArrayLoad {
public:
    explicit ObjectArrayLoad(const CObject* owner);
    ~ObjectArrayLoad();
    ObjectArrayLoad(const ObjectArrayLoad&) = delete;
    ObjectArrayLoad& operator=(const ObjectArrayLoad&) = delete;

    // Takes the object for the array's owner; an object that has an owner already,
    // or owns the array being read, is refused with CArchiveException::badIndex.
    void Claim(const CArchive& ar, const CObject* object);
};

// Every element is owned by the result; on an archive error the ones read so far
// are destroyed with it.
template <class T>
std::vector<std::unique_ptr<T>> LoadObjectArray(CArchive& ar, const CRuntimeClass* expected, const CObject* owner) {
    ObjectArrayLoad load(owner);
    std::vector<std::unique_ptr<T>> objects;
    for (DWORD_PTR count = ar.ReadCount(); count > 0; --count) {
        CObject* object = ar.ReadObject(expected);
        if (!object) {
            objects.emplace_back();
            continue;
        }
        load.Claim(ar, object);
        objects.emplace_back(static_cast<T*>(object));
    }
    return objects;
}
