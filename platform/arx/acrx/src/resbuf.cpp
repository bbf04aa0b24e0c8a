/*
 * Builds, copies and frees singly linked chains of result buffers. One function maps a type code
 * to the kind of value the node holds, and the build, copy and release functions all branch on it.
 * A node's string belongs to that node, so its code must keep the same kind from the time the
 * value is set until acutRelRb frees it.
 */
#include "acrx/resbuf.h"

#include <cstdarg>

#include "acrx/acut.h"

ResbufValueKind acutResbufValueKind(short restype) {
    // Named codes are matched before the numeric ranges, whose bounds are inclusive: 40 lies in 38
    // to 59 and is a real, 70 lies in 60 to 79 and is a short. RTDXF0 is needed because a plain 0
    // ends the list in acutBuildList.
    switch (restype) {
        case RTREAL:
        case RTANG:
        case RTORINT: return ResbufValueKind::kReal;
        case RTPOINT:
        case RT3DPOINT: return ResbufValueKind::kPoint;
        case RTSHORT: return ResbufValueKind::kShort;
        case RTLONG: return ResbufValueKind::kLong;
        case RTSTR:
        case RTDXF0: return ResbufValueKind::kString;
        case RTENAME:
        case RTPICKS: return ResbufValueKind::kName;
        default: break;
    }
    // DXF group codes, by the ranges of the drawing exchange format.
    if ((restype >= 0 && restype <= 9) || restype == 100 || restype == 102 || (restype >= 300 && restype <= 309) ||
        (restype >= 1000 && restype <= 1009)) {
        return ResbufValueKind::kString;
    }
    if ((restype >= 10 && restype <= 17) || (restype >= 1010 && restype <= 1013)) {
        return ResbufValueKind::kPoint;
    }
    if ((restype >= 38 && restype <= 59) || (restype >= 140 && restype <= 149) ||
        (restype >= 1040 && restype <= 1042)) {
        return ResbufValueKind::kReal;
    }
    if ((restype >= 60 && restype <= 79) || (restype >= 170 && restype <= 179) || (restype >= 270 && restype <= 289) ||
        restype == 1070) {
        return ResbufValueKind::kShort;
    }
    if ((restype >= 90 && restype <= 99) || restype == 1071) return ResbufValueKind::kLong;
    return ResbufValueKind::kNone;
}

resbuf* acutNewRb(short restype) {
    // The chain builders never set the last node's rbnext, so they depend on it starting as null.
    auto* rb = new resbuf();
    rb->restype = restype;
    return rb;
}

int acutRelRb(resbuf* rb) {
    while (rb != nullptr) {
        // The link is read before the node that holds it is deleted.
        resbuf* next = rb->rbnext;
        if (acutResbufValueKind(rb->restype) == ResbufValueKind::kString) {
            acutDelString(rb->resval.rstring);
        }
        delete rb;
        rb = next;
    }
    return RTNORM;
}

resbuf* acutCopyRbChain(const resbuf* rb) {
    resbuf* head = nullptr;
    // `tail` addresses the link to fill next, first `head` and then the last node's rbnext, so the
    // first node needs no special case.
    resbuf** tail = &head;
    for (; rb != nullptr; rb = rb->rbnext) {
        resbuf* copy = acutNewRb(rb->restype);
        copy->resval = rb->resval;
        if (acutResbufValueKind(rb->restype) == ResbufValueKind::kString) {
            // The copied union still points at the source's string; a duplicate replaces it, or
            // releasing both chains would free one string twice.
            copy->resval.rstring = acutNewString(rb->resval.rstring);
        }
        *tail = copy;
        tail = &copy->rbnext;
    }
    return head;
}

// Takes pairs of code and value up to a code of 0: (RTSTR, "A", 70, 1, 0) gives two nodes, a
// string and a short. A leading 0 gives null, and so does an unknown code.
resbuf* acutBuildList(int restype, ...) {
    std::va_list args;
    va_start(args, restype);
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (int type = restype; type != 0; type = va_arg(args, int)) {
        resbuf* rb = acutNewRb(static_cast<short>(type));
        switch (acutResbufValueKind(rb->restype)) {
            // The argument must really be a double: an integer literal such as 1 here would be
            // read with the wrong type.
            case ResbufValueKind::kReal: rb->resval.rreal = va_arg(args, double); break;
            case ResbufValueKind::kPoint: {
                const double* p = va_arg(args, const double*);
                for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = p[i];
                break;
            }
            // Variadic shorts arrive promoted to int, so they are read as int and then narrowed.
            case ResbufValueKind::kShort: rb->resval.rint = static_cast<short>(va_arg(args, int)); break;
            case ResbufValueKind::kLong: rb->resval.rlong = va_arg(args, Adesk::Int32); break;
            case ResbufValueKind::kString: rb->resval.rstring = acutNewString(va_arg(args, const char*)); break;
            case ResbufValueKind::kName: {
                const Adesk::IntPtr* name = va_arg(args, const Adesk::IntPtr*);
                rb->resval.rlname[0] = name[0];
                rb->resval.rlname[1] = name[1];
                break;
            }
            case ResbufValueKind::kNone:
                // An unknown code cannot be paired with a value: stop rather than
                // misread the rest of the arguments.
                delete rb;
                va_end(args);
                acutRelRb(head);
                return nullptr;
        }
        *tail = rb;
        tail = &rb->rbnext;
    }
    va_end(args);
    return head;
}
