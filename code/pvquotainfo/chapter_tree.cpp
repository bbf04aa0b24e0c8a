// The rate book's chapter tree.
#include <filesystem>
#include <string>
#include <vector>

#include "chapter_code.h"
#include "mfc/app.h"
#include "mfc/natural_order.h"
#include "pvquotainfo/DekDbInfo.h"
#include "win32/codepage.h"
#include "rate_book.h"

using pv::quota::Book;
using pv::quota::Chapter;

namespace {

// Chapters in reading order. A code whose first part is 0 names no chapter and
// is skipped; a code deeper than the first one read grows the level slots, so it
// lands below the chapter read just before it.
void ReadChapters(CTreeCtrl& tree) {
    // slots[n] is the item that a chapter of level n goes under; slot 0 stays null, as level 0
    // goes to the tree's root.
    std::vector<HTREEITEM> slots;
    Book().ForEachRow("SELECT * FROM [index]", {}, [&](CADORecordset& rows) {
        if (rows.IsFieldNull("sura")) return true;
        CString code, name;
        rows.GetFieldValue("sura", code);
        rows.GetFieldValue("suraname", name);
        const std::vector<std::string> parts = pv::quota::SplitChapterCode(code.str());
        if (slots.empty()) slots.assign(parts.size() + 1, nullptr);
        const int level = pv::quota::ChapterLevel(parts);
        if (level < 0) return true;
        const auto n = static_cast<std::size_t>(level);
        // New slots repeat the last one. After "1" as the first code there are two slots; "1.2.1"
        // has level 2, so they grow to four and the chapter lands below "1".
        if (n + 1 >= slots.size()) slots.resize(n + 2, slots.back());
        const HTREEITEM parent = n == 0 || !slots[n] ? TVI_ROOT : slots[n];
        const HTREEITEM item = tree.InsertItem(name, parent, TVI_LAST);
        // Every deeper slot now points here, so a following chapter cannot land in the branch left
        // behind: after "2", a "2.1" goes below "2", not below an item of "1".
        for (std::size_t slot = n + 1; slot < slots.size(); ++slot) slots[slot] = item;
        Book().chapters.push_back(Chapter{code.str(), name.str(), item, pv::codepage::Utf8ToGbk(name.view())});
        // The size after the push is the chapter's number, counted from 1; 0 is left to mean no
        // chapter.
        tree.SetItemData(item, Book().chapters.size());
        return true;
    });
}

// The tree passes the items' data, which are chapter numbers, so sorting moves items but leaves
// the chapter list in reading order.
int CompareChapters(LPARAM first, LPARAM second, LPARAM) {
    const Chapter* a = Book().ChapterOf(static_cast<long>(first));
    const Chapter* b = Book().ChapterOf(static_cast<long>(second));
    return pv::mfc::CompareNaturalBytes(a ? a->sortKey : "", b ? b->sortKey : "");
}

// SortChildrenCB orders one level only, hence the recursion into each child.
void SortBelow(CTreeCtrl& tree, HTREEITEM parent) {
    TVSORTCB sort;
    sort.hParent = parent;
    sort.lpfnCompare = CompareChapters;
    tree.SortChildrenCB(&sort);
    for (HTREEITEM child = tree.GetChildItem(parent); child; child = tree.GetNextSiblingItem(child))
        SortBelow(tree, child);
}

void MarkLeaves(CTreeCtrl& tree, HTREEITEM parent) {
    for (HTREEITEM child = tree.GetChildItem(parent); child; child = tree.GetNextSiblingItem(child)) {
        if (tree.GetChildItem(child)) {
            MarkLeaves(tree, child);
            continue;
        }
        tree.SetItemImage(child, IDekDbInfo::kLeafImage, IDekDbInfo::kLeafImage);
        // The placeholder gives a chapter without sub-chapters something to expand; InitDeTreeRec
        // replaces it with the rates.
        tree.InsertItem(IDekDbInfo::kPlaceholderText, IDekDbInfo::kPlaceholderImage, IDekDbInfo::kPlaceholderImage,
                        child, TVI_LAST);
    }
}

}  // namespace

int IDekDbInfo::InitDeTree(CTreeCtrl* tree, bool withRates) {
    std::error_code error;
    if (Book().path.IsEmpty() || !std::filesystem::is_regular_file(Book().path.str(), error)) {
        AfxMessageBox("找不到定额库", MB_OK);
        return 2;
    }
    if (!Book().IsOpen()) {
        // The file is there but did not open as a rate book: an empty tree would pass
        // for a book without chapters.
        CString message;
        message.Format("定额库“%s”未能打开", Book().path.GetString());
        AfxMessageBox(message, MB_OK);
        return 2;
    }
    tree->SetRedraw(FALSE);
    tree->DeleteAllItems();
    // Numbers are positions in this list, so it must be emptied together with the tree's items.
    Book().chapters.clear();
    ReadChapters(*tree);
    SortBelow(*tree, TVI_ROOT);
    // Leaves are known only once all chapters are in.
    if (withRates) MarkLeaves(*tree, TVI_ROOT);
    tree->SetRedraw(TRUE);
    return 1;
}

int IDekDbInfo::InitDeTreeRec(CTreeCtrl* tree, HTREEITEM item) {
    if (!tree) return 0;
    const Chapter* chapter = Book().ChapterOf(static_cast<long>(tree->GetItemData(item)));
    // The list belongs to the tree filled last, so an item of another tree may carry a number that
    // exists here; comparing the handle rejects it.
    if (!chapter || chapter->item != item) return 0;
    // Only the placeholder and earlier listings have no chapter number.
    for (HTREEITEM child = tree->GetChildItem(item); child;) {
        // Fetched first, because the handle is no longer valid after DeleteItem.
        const HTREEITEM next = tree->GetNextSiblingItem(child);
        if (tree->GetItemData(child) == 0) tree->DeleteItem(child);
        child = next;
    }
    Book().ForEachRow("SELECT * FROM [ysdek] WHERE [ysdek].[sura] = ?", {CString(chapter->code)},
                      [&](CADORecordset& rows) {
                          if (rows.IsFieldNull("denumber")) return true;
                          CString number, name;
                          rows.GetFieldValue("denumber", number);
                          rows.GetFieldValue("fxname", name);
                          // The new row gets no item data, so the next call removes it and listing
                          // a chapter twice gives no duplicates.
                          tree->InsertItem(number + "    " + name, item, TVI_LAST);
                          return true;
                      });
    return 1;
}
