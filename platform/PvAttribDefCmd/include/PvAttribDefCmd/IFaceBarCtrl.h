#pragma once
// The attribute bar: where the user picks the system code and the component (an
// attribute name path such as "钢结构\柱\钢柱\GZ-1") that new members get. Modules
// reach it through IFaceBarCtrl and ShowAttDefMainDlg only.
//
// The bar shows one big type (a kind folder below the speciality, "柱") with its
// small kinds ("钢柱", "平台柱", "抗风柱"). A module may restrict which small kinds and
// which big types can be chosen; an empty list lifts a restriction. The bar
// remembers, per small kind, the component last chosen of it.

#include "mfc/arrays.h"
#include "mfc/cstring.h"

class IFaceBarCtrl {
public:
    IFaceBarCtrl() = delete;

    // Shows the big type with these small kinds in this order (null: all the kinds of
    // its folder) and only they can be chosen. The current component stays when it can
    // still be chosen (with a list: one of the listed kinds of this big type). Otherwise
    // the first kind becomes the current one with the component last chosen of it (else
    // its first; none when it has none), unless no component was ever chosen: then none
    // is. The order lasts until the next call. With an empty big type only the
    // restriction changes.
    static void BarSetCurObj(const CString& bigType, const CStringArray* smallKinds);
    // A restriction that leaves the current component out replaces it as above; lifting
    // or narrowing one never chooses a component when none is chosen.
    static void SetEnableSmalls(const CStringArray& smallKinds);
    static void SetEnableLarges(const CStringArray& bigTypes);
    // The chosen system code and component; empty when none is chosen.
    static CString CurSysCode();
    static CString BarGetCurAttname();
};

// Shows the attribute definition dialog of the component at the path below the
// speciality ("柱\钢柱\GZ-1") and returns when it closes: true when OK stored its
// attributes. With `onPath` false it opens on the bar's current component instead.
// The dialog is always modal: a non-null `window` receives null.
bool ShowAttDefMainDlg(bool onPath, void** window, const CString& path);
