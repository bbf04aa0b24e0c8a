#pragma once
// The gallery's message boxes: caption "Parvexsoft", task-modal, brought to the
// foreground, owned by the active window (or the given one). A warning ends in "!",
// a question in "?" and the export's success in ".", each mark appended as it shows.
#include <vector>

#include "mfc/cstring.h"

class CWnd;

namespace gallery {

enum class GalleryBox {
    Warning,  // OK, exclamation, "!"
    Question,  // Yes and No, exclamation, "?"
    Success,  // OK, information, "."
};

struct GalleryPlaces;

// What a command that writes the project's gallery says without an open project.
inline constexpr const char* kNoProjectGallery = "没有打开的工程,图库操作失败";
// Whether the places are an open project's (its folder and its equipment folder);
// without one there is no gallery to change, which a warning says.
bool ProjectGalleryOrSay(const GalleryPlaces& places);

// Whether the project's gallery may be replaced by one the user did not choose to
// replace it whole with: not while a gallery that could not be read at the open left
// its file or back-up behind (they may hold equipment of the project's own), which a
// warning names with the refusal's words and the ways out.
bool UnreadGalleryKeptOrSay(const CString& refusal);

// What the manager says of a gallery that did not load: advice to import one where no
// gallery file or back-up is kept, else the files kept and the ways out that keep them.
CString UnloadedGalleryAdvice();

// The import's question: over a gallery that loaded (or without an open project),
// whether to import; over one that did not, that the chosen gallery replaces the
// project's whole, and how long the back-up of the gallery saved stays as it is.
CString ImportQuestion(bool galleryLoaded);

// The button pressed (IDOK, IDYES, IDNO). Without a mark the text shows as it is.
int ShowGalleryBox(const CString& text, GalleryBox kind, CWnd* owner = nullptr, bool withMark = true);
inline void WarnBox(const CString& text) { ShowGalleryBox(text, GalleryBox::Warning); }
bool AskBox(const CString& text);
// Warns that the equipment named was brought into the project's holder without its
// blocks: the source holder (its file key given) lost its drawing.
void SayEquipmentWithoutDrawing(const CString& holderPath, const CString& sourceKey, const std::vector<CString>& names);

}  // namespace gallery
