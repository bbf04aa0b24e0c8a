#pragma once
// The picture a drawing window shows, as the class library serialises it: loading
// reads a .GJD text from the archive to its end with the same reader as a picture
// file; storing writes the picture's text.

#include "mfc/object.h"

class CDrawWnd;

class CGjdDocument : public CObject {
public:
    explicit CGjdDocument(CDrawWnd& window) : window_(window) {}
    CGjdDocument(const CGjdDocument&) = delete;
    CGjdDocument& operator=(const CGjdDocument&) = delete;

    // A text that does not read leaves the window empty, with the reason in its
    // GetLastError; nothing is thrown for it. Errors of the file itself are the
    // archive's.
    void Serialize(CArchive& ar) override;

private:
    CDrawWnd& window_;
};
