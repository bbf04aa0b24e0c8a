#pragma once
// Path queries over a project's component tree, for report programs. A report
// program gets the one query object, loads a project folder into it, asks for the
// rows below a place of the tree named by a backslash-separated key ("" the whole
// building, "1" a floor, "1\柱" a large class, "1\柱\钢柱" a small class ...) and
// releases the object, which also unloads the tree.
//
// Rows stay owned by the query object: they are valid until ReleasePtr.

#include <cstdint>
#include <vector>

#include "SheetAssist_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"
#include "mfc/lists.h"

// Row kinds of a query.
enum RepRowKind {
    kRepCalcItemRows = 0,  // CCalItem: weight, surface area, exposed area
    kRepSteelRows = 1,  // CSteelItem
    kRepBoltRows = 2,  // CBoltItem
};

// What a row holds, for a reader that makes its own texts rather than reading them
// back from GetFields: the texts by address (valid as long as the row), the codes
// as their texts, the quantities with the row's pieces multiplied in. GetFields
// renders the same facts. Fields of the other row kinds keep their defaults.
struct RowFacts {
    // The component instance the row belongs to.
    const CString* floor = nullptr;
    const CString* largeClass = nullptr;
    const CString* smallClass = nullptr;
    const CString* attName = nullptr;
    const CString* position = nullptr;
    const CString* sizeText = nullptr;  // the component's size text
    const CString* componentHandle = nullptr;  // the instance's handle
    const CString* handle = nullptr;  // the handle of the row's own member or accessory
    // Calculation items.
    const CString* itemName = nullptr;
    const CString* formula = nullptr;
    const CString* unit = nullptr;
    double quantity = 0;
    // Steel rows.
    const CString* partName = nullptr;
    const char* sectionKindName = "";
    const CString* sectionSize = nullptr;
    const CString* rowName = nullptr;
    const CString* accessoryName = nullptr;  // null for a member's own rows
    double weight = 0;
    double area = 0;
    // Steel and bolt rows.
    const char* material = "";  // the grade's text
    std::int64_t pieces = 0;
    double length = 0;
    int method = -1;  // 0 single, 1 component, 2 graphic
    // Bolt rows.
    const char* boltKind = "";
    const char* boltGrade = "";
    double diameter = 0;
};

// One row of a bill query: it renders itself as a list of texts.
class SHEETASSIST_EXPORT IRecordItem {
public:
    virtual ~IRecordItem();
    // Appends the row's texts (11 for calculation items, 19 for steel rows, 15 for
    // bolt rows) at the end of out; returns 1.
    virtual int GetFields(CStringArray& out) const = 0;
    // The facts GetFields renders, without rendering them.
    virtual void GetFacts(RowFacts& out) const = 0;
};

class SHEETASSIST_EXPORT IFaceForRep {
public:
    virtual ~IFaceForRep();
    // Loads the project folder's "result.gr" (or keeps the tree of that folder when
    // it is loaded already); false when the file cannot be read.
    virtual bool LoadFile(const CString& projectFolder) = 0;
    // Appends the rows of that kind below the place the key names (IRecordItem*
    // entries) at the tail of out; 0 when the key names no place of a loaded tree.
    virtual int Query(const CString& key, int rowKind, CPtrList* out) = 0;
    // The same rows appended to a vector: a list holds each row in a heap block of its
    // own, and a building has tens of thousands of rows.
    virtual int Query(const CString& key, int rowKind, std::vector<const IRecordItem*>& out) = 0;
};

class SHEETASSIST_EXPORT IFaceForRepCreator {
public:
    virtual ~IFaceForRepCreator();
    // The process's query object, made on first use; null when it cannot be made.
    static IFaceForRep* GetPtr();
    // Deletes the query object (and so unloads the tree); nothing without one.
    static void ReleasePtr();

    static IFaceForRep* m_pInstance;

protected:
    IFaceForRepCreator() = default;
};
