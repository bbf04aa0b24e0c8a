/*
 * Keeps the sag-rod numbers in step with four name/value lists held in the project's attribute
 * store. Loading refills the shared static lists and derives the numbers from them; saving probes
 * the store, writes, then replaces the shared lists and derives the numbers in the same way. A
 * list's position ties its store path to the fields it feeds, so paths and fields must be
 * reordered together.
 */
#include "sag_rod_params.h"

#include <cstdlib>
#include <utility>

#include "PvAttribStore/InterItem.h"

namespace pvhub {

const char* const kSagRodItemPaths[kSagRodListCount] = {
    "系统定义\\屋檩选项\\屋檩拉条\\WLLT1",
    "系统定义\\屋檩选项\\屋檩拉条\\WLLT2",
    "系统定义\\屋檩选项\\屋檩拉条\\WLLT3",
    "系统定义\\屋檩选项\\屋檩拉条\\WLLT4",
};

namespace {

using NamedValue = std::pair<const char*, double SagRodParams::*>;

void TakePairs(const CStringArray& pairs, std::initializer_list<NamedValue> names, SagRodParams& params) {
    // Walks name and value together: five entries give two pairs and the fifth is dropped. When a
    // name occurs twice, the later value overwrites the earlier one.
    for (INT_PTR i = 0; i + 1 < pairs.GetSize(); i += 2)
        for (const auto& [name, member] : names)
            if (pairs[i] == name) params.*member = std::atof(pairs[i + 1].str().c_str());
}

}  // namespace

void UpdateSagRodValues(const SagRodLists& lists, SagRodParams& params) {
    TakePairs(lists[0], {{"D1", &SagRodParams::oneRowD1}, {"D2", &SagRodParams::oneRowD2}}, params);
    TakePairs(lists[1],
              {{"D1", &SagRodParams::twoRowD1}, {"D2", &SagRodParams::twoRowD2}, {"D3", &SagRodParams::twoRowD3}},
              params);
    TakePairs(lists[2], {{"D1", &SagRodParams::straightD1}, {"D2", &SagRodParams::straightD2}}, params);
    TakePairs(lists[3], {{"D1", &SagRodParams::diagonalD1}, {"D2", &SagRodParams::diagonalD2}}, params);
}

SagRodParams& CurrentSagRodParams() {
    static SagRodParams params;
    return params;
}

SagRodLists& CurrentSagRodLists() {
    static SagRodLists lists;
    return lists;
}

void LoadSagRodParams() {
    SagRodLists& lists = CurrentSagRodLists();
    for (int i = 0; i < kSagRodListCount; ++i) {
        lists[i].RemoveAll();
        CInterItem::GetDataList(kSagRodItemPaths[i], lists[i]);
    }
    // An empty list assigns nothing, so its parameters keep the values they had before this load
    // instead of returning to the defaults.
    UpdateSagRodValues(lists, CurrentSagRodParams());
}

bool SaveSagRodParams(const SagRodLists& lists, CString& missing) {
    // Every item is looked for before anything is written, so a store that lacks one
    // keeps all four lists as they were.
    for (const char* path : kSagRodItemPaths) {
        CStringArray stored;
        if (CInterItem::GetDataList(path, stored)) continue;
        missing = path;
        return false;
    }
    for (int i = 0; i < kSagRodListCount; ++i) CInterItem::SetDataList(kSagRodItemPaths[i], lists[i]);
    CurrentSagRodLists() = lists;
    UpdateSagRodValues(lists, CurrentSagRodParams());
    return true;
}

}  // namespace pvhub
