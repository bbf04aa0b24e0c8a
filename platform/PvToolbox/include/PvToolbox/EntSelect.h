#pragma once
// Selections of the steel commands: a selector asks (or, in mode "X", takes every
// entity) with type and layer filters and keeps what came of it: the ids, the pick
// point, a status, and whether the user took items back or cancelled.

#include "acdb/object_id.h"
#include "acge/point3d.h"
#include "acrx/resbuf.h"
#include "mfc/cstring.h"

class EntSelect {
public:
    enum Status {
        kNormal,  // something was selected
        kError,  // the answer hit nothing that passes the filters
        kCancel,  // Esc, or a single pick answered with Enter
    };

    // mode: "" the user selects objects (ended by Enter); "X" every entity of model
    // space that passes the filters, without asking; "S" one pick. prompt: what the
    // user is asked with ("" the host's own). A first text that is no mode is taken as
    // the prompt of a selection of objects, so that a prompt handed in the mode's place
    // is still shown and never read as a mode.
    explicit EntSelect(const CString& mode = CString(), const CString& prompt = CString());

    // Comma lists of DXF names ("LINE,ARC") and of layers; empty takes any.
    void SetTypeFilter(const CString& types) { types_ = types; }
    void SetLayerFilter(const CString& layers) { layers_ = layers; }

    // True when ids were selected. Each call starts afresh.
    bool doIt();

    // The ids in creation order.
    const AcDbObjectIdArray& ids() const { return ids_; }
    // The same ids in the order the user chose them: item after item of a selection
    // (an item's own ids, such as a window's, in creation order); the same as ids()
    // for the other modes.
    const AcDbObjectIdArray& idsInPickOrder() const { return pickOrder_; }
    // The point of the latest pick (the origin when the answer was no pick).
    const AcGePoint3d& pickPoint() const { return pickPoint_; }
    Status status() const { return status_; }
    // The user took back items ("u") during the selection.
    bool isTakeBack() const { return takeBack_; }
    // The user ended the selection with Esc rather than Enter.
    bool isEnd() const { return end_; }

private:
    bool selectAll(const resbuf* filter);
    bool pickOne(const resbuf* filter);
    bool askObjects(const resbuf* filter);

    CString mode_;
    CString prompt_;
    CString types_;
    CString layers_;
    AcDbObjectIdArray ids_;
    AcDbObjectIdArray pickOrder_;
    AcGePoint3d pickPoint_;
    Status status_ = kNormal;
    bool takeBack_ = false;
    bool end_ = false;
};

// The object ids of a selection set, appended in the set's order; false for an
// unknown set.
bool SSNameToObjIDArray(const ads_name selectionSet, AcDbObjectIdArray& ids);
