/*
 * Pins down what the array, list and map classes do when filled, walked and cut back, using small
 * in-memory examples. Each test builds its own collections and compares their content, or the
 * positions and indexes they return, with written-out results. The typed pointer wrappers are also
 * checked with a class whose CObject base lies at an offset, where a plain reinterpretation of the
 * address would show. Pointer collections here hold addresses of locals, so they must not delete
 * their elements.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "mfc/arrays.h"
#include "mfc/lists.h"
#include "mfc/maps.h"

namespace {

class CPart : public CObject {
public:
    explicit CPart(int number = 0) : number(number) {}
    int number;
};

// A class whose CObject part does not sit at the start of the object, so a typed
// collection that reinterpreted the stored pointer would hand out a wrong address.
struct Padding {
    virtual ~Padding() = default;
    double weight = 1.5;
};
// Padding comes first among the bases, so converting to CObject* moves the address past it;
// converting back must undo the same step.
class COffsetPart : public Padding, public CObject {
public:
    int number = 7;
};

std::vector<CString> Items(const CStringArray& array) { return {array.begin(), array.end()}; }

TEST(CArray, GrowsInsertsAndRemovesLikeTheClassLibrary) {
    CStringArray names;
    // The upper bound is the size minus one, hence -1 for an empty array.
    EXPECT_EQ(names.GetUpperBound(), -1);
    EXPECT_EQ(names.Add("b"), 0);
    EXPECT_EQ(names.Add("d"), 1);
    names.InsertAt(0, "a");
    // Two copies at index 2: a b d becomes a b c c d.
    names.InsertAt(2, "c", 2);
    EXPECT_EQ(Items(names), (std::vector<CString>{"a", "b", "c", "c", "d"}));
    names.RemoveAt(2);
    names.SetAt(2, "C");
    names[3] = "D";
    EXPECT_EQ(Items(names), (std::vector<CString>{"a", "b", "C", "D"}));

    // The size is 4 here; writing at index 5 grows it to 6 and fills the skipped index 4 with an
    // empty text.
    names.SetAtGrow(5, "f");
    EXPECT_EQ(names.GetSize(), 6);
    EXPECT_TRUE(names[4].IsEmpty());

    CStringArray more;
    more.Add("g");
    // Append returns the index of the first element added, which is the old size 6.
    EXPECT_EQ(names.Append(more), 6);
    EXPECT_EQ(names.GetAt(6), "g");
    more.Copy(names);
    EXPECT_EQ(Items(more), Items(names));

    // Seven elements go in at index 1, giving 14; removing the same seven restores the array.
    names.InsertAt(1, &more);
    EXPECT_EQ(names.GetSize(), 14);
    names.RemoveAt(1, more.GetSize());
    EXPECT_EQ(Items(names), Items(more));

    CDWordArray ids;
    ids.SetSize(3);
    EXPECT_EQ(ids[2], 0u);
    ids.RemoveAll();
    EXPECT_TRUE(ids.IsEmpty());
}

TEST(CArray, RejectsIndexesOutsideTheArray) {
    CUIntArray numbers;
    numbers.Add(1);
    // With one element the valid index is 0: the size itself, -1 and a range of two are all
    // refused.
    EXPECT_THROW(numbers.GetAt(1), std::out_of_range);
    EXPECT_THROW(numbers.GetAt(-1), std::out_of_range);
    EXPECT_THROW(numbers.RemoveAt(0, 2), std::out_of_range);
}

TEST(CArray, KeepsTheValueWhenInsertingOneOfItsOwnElements) {
    CArray<CString, const CString&> texts;
    texts.Add("x");
    texts.Add("y");
    // The result is y y y x y. The value must be held before elements shift or storage moves, or
    // the copies could come from another slot.
    texts.InsertAt(0, texts[1], 3);  // the argument refers into the array that grows
    EXPECT_EQ(texts[0], "y");
    EXPECT_EQ(texts[2], "y");
}

TEST(CTypedPtrArray, HandsOutTheRightPointerForEveryBase) {
    COffsetPart part;
    CTypedPtrArray<CObArray, COffsetPart*> parts;
    parts.Add(&part);
    EXPECT_EQ(parts[0], &part);
    EXPECT_EQ(parts.GetAt(0)->number, 7);
    EXPECT_EQ(parts[0]->number, 7);

    COffsetPart other;
    parts[0] = &other;
    EXPECT_EQ(parts.GetAt(0), &other);
    // The untyped view holds the CObject part.
    EXPECT_EQ(static_cast<const CObArray&>(parts)[0], static_cast<CObject*>(&other));

    int value = 3;
    CTypedPtrArray<CPtrArray, int*> pointers;
    pointers.InsertAt(0, &value);
    EXPECT_EQ(*pointers[0], 3);
}

TEST(CList, WalksInsertsAndRemovesAtCursors) {
    CStringList list;
    list.AddTail("b");
    const POSITION d = list.AddTail("d");
    list.AddHead("a");
    list.InsertBefore(d, "c");
    list.InsertAfter(d, "e");
    list.InsertAfter(nullptr, "f");  // null: at the tail
    list.InsertBefore(nullptr, "0");  // null: at the head

    std::vector<CString> forward;
    // GetNext returns the element at pos and then advances pos, which becomes null after the last
    // one.
    for (POSITION pos = list.GetHeadPosition(); pos;) forward.push_back(list.GetNext(pos));
    EXPECT_EQ(forward, (std::vector<CString>{"0", "a", "b", "c", "d", "e", "f"}));

    std::vector<CString> backward;
    for (POSITION pos = list.GetTailPosition(); pos;) backward.push_back(list.GetPrev(pos));
    EXPECT_EQ(backward.front(), "f");
    EXPECT_EQ(backward.back(), "0");

    EXPECT_EQ(list.GetAt(list.FindIndex(3)), "c");
    EXPECT_EQ(list.FindIndex(7), nullptr);
    EXPECT_EQ(list.Find("d"), d);
    // The search starts behind the given position, so d itself is not found again.
    EXPECT_EQ(list.Find("d", d), nullptr);

    // Removing the element just visited keeps the walk going.
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        // GetNext moves pos on first, so removing current leaves pos on a live element. The texts
        // 0, a and b go, four stay.
        const POSITION current = pos;
        if (list.GetNext(pos) < CString("c")) list.RemoveAt(current);
    }
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.RemoveHead(), "c");
    EXPECT_EQ(list.RemoveTail(), "f");
    EXPECT_EQ(list.GetHead(), "d");
    EXPECT_EQ(list.GetTail(), "e");

    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_THROW(list.GetHead(), std::out_of_range);
}

TEST(CTypedPtrList, HandsOutTypedPointers) {
    CPart first(1), second(2);
    CTypedPtrList<CPtrList, CPart*> parts;
    parts.AddTail(&second);
    parts.AddHead(&first);
    POSITION pos = parts.GetHeadPosition();
    EXPECT_EQ(parts.GetNext(pos)->number, 1);
    EXPECT_EQ(parts.GetNext(pos)->number, 2);
    EXPECT_EQ(pos, nullptr);
    EXPECT_EQ(parts.RemoveTail(), &second);
}

TEST(CMap, LooksUpReplacesAndRemoves) {
    CMapStringToString values;
    values.SetAt("g", "7.85");
    values["h"] = "300";
    values.SetAt("g", "7.86");
    CString found;
    EXPECT_TRUE(values.Lookup("g", found));
    EXPECT_EQ(found, "7.86");
    EXPECT_FALSE(values.Lookup("x", found));
    EXPECT_EQ(found, "7.86");  // untouched when missing
    EXPECT_TRUE(values.RemoveKey("g"));
    EXPECT_FALSE(values.RemoveKey("g"));
    EXPECT_EQ(values.GetCount(), 1);
}

TEST(CMap, IteratesInCodePage936KeyOrderAndAllowsRemovingTheCurrentEntry) {
    CMapStringToPtr map;
    int dummy = 0;
    for (const char* key : {"钢柱", "主梁", "b", "檩条", "次梁", "A"}) map.SetAt(key, &dummy);

    std::vector<CString> keys;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        CString key;
        void* value = nullptr;
        map.GetNextAssoc(pos, key, value);
        keys.push_back(key);
        // pos already stands on the next entry, so erasing this one does not disturb the walk.
        map.RemoveKey(key);
    }
    // GBK: 次 B4CE, 钢 B8D6, 主 D6F7, 檩 E9DD.
    EXPECT_EQ(keys, (std::vector<CString>{"A", "b", "次梁", "钢柱", "主梁", "檩条"}));
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(CTypedPtrMap, StoresAndHandsOutTypedValues) {
    COffsetPart part;
    CTypedPtrMap<CMapStringToOb, CString, COffsetPart*> parts(10);
    parts.SetAt("p", &part);
    COffsetPart* found = nullptr;
    ASSERT_TRUE(parts.Lookup("p", found));
    EXPECT_EQ(found, &part);
    EXPECT_EQ(parts["p"]->number, 7);
    EXPECT_FALSE(parts.Lookup("q", found));

    POSITION pos = parts.GetStartPosition();
    CString key;
    COffsetPart* value = nullptr;
    parts.GetNextAssoc(pos, key, value);
    EXPECT_EQ(key, "p");
    EXPECT_EQ(value, &part);

    // Subscripting a missing key makes the entry, and the assignment must store the CObject
    // address in it.
    parts["q"] = &part;
    EXPECT_EQ(parts.GetCount(), 2);
}

}  // namespace
