#pragma once
// A rate book (定额库) for outside modules: rate items by number, searches by
// number and name, the rate items of a bill item, and the chapter tree. One
// rate book is open per process; every function works on it.
//
// Tables read: ysdek (denumber, fxname, danw, unitcode, frametype, sura),
// index (sura, suraname: dotted chapter codes), ProItemDE (QDNum, DEH).
// Search texts are bound as values and matched literally.

#include "PvAttribStore/Records.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"
#include "mfc/tree_ctrl.h"
#include "pvquotainfo_export.h"

class PVQUOTAINFO_EXPORT IDekDbInfo {
public:
    // The images of a leaf chapter and of the placeholder under it.
    static constexpr int kLeafImage = 100;
    static constexpr int kPlaceholderImage = 101;
    static constexpr const char* kPlaceholderText = "temp";

    // 1 when the rate book opened; 0 when it cannot be read or lacks a table or a
    // column of those read, after telling the user which book and why.
    static int InitDekDb(const CString& path);
    static void ReleaseAll();

    // Fills number, name, unit, the further text (frametype) and the unit code of
    // the rate item; true also when there is no such item (the record unchanged);
    // false without a book or for a row missing one of those values.
    static bool GetDeInfo(const CString& number, DeInfoStruct& info);
    // Pairs of rate number and name of the rate items linked to the bill number.
    static void GetCorrespondDeInfo(const CString& billNumber, CStringArray& out);
    // "number    name    unit" of every rate item whose number (name) contains
    // the text, or of the chapter of that number in the last filled tree.
    static void GetDeInfoByIndex(const CString& text, CStringArray& out);
    static void GetDeInfoByName(const CString& text, CStringArray& out);
    static void GetDeInfoByNode(const CString& chapterNumber, CStringArray& out);

    // Fills the tree with the chapters in natural order of their names, each
    // chapter's item data being its chapter number; with rates, every leaf gets
    // image 100 and a placeholder child "temp" to be expanded. 1 when filled; 2,
    // after telling the user, when the rate book's file is missing or did not open.
    static int InitDeTree(CTreeCtrl* tree, bool withRates);
    // Lists the rate items of a chapter item under it, replacing its placeholder
    // and any listing before. 0 for a null tree or an item that is no chapter of
    // the last filled tree.
    static int InitDeTreeRec(CTreeCtrl* tree, HTREEITEM item);
};
