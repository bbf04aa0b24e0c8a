/*
 * Holds the slides on show and the current index, and reports picks to the parent window. The list
 * slides_ is what gets read; own_ only keeps a slide alive that was handed over singly. Both
 * setters leave current_ at -1 or at a valid index, which CurrentSlide relies on.
 */
#include "PvWidgets/SldStatic.h"

IMPLEMENT_DYNAMIC(CSldStatic, CStatic)

void CSldStatic::SetSldDoc(CSldFileData* slide) {
    own_.reset(slide);
    slides_.clear();
    if (slide != nullptr) slides_.push_back(slide);
    current_ = slide != nullptr ? 0 : -1;
}

void CSldStatic::SetSldAry(const std::vector<CSldFileData*>& slides, int current) {
    own_.reset();
    // Copies the pointers only, so the caller must keep the slides alive while they are shown.
    slides_ = slides;
    current_ = current >= 0 && current < static_cast<int>(slides_.size()) ? current : -1;
}

void CSldStatic::ClearSlides() { SetSldDoc(nullptr); }

void CSldStatic::SetRowCol(int rows, int columns) {
    if (rows > 0) rows_ = rows;
    if (columns > 0) columns_ = columns;
}

std::vector<const CSldFileData*> CSldStatic::ShownSlides() const { return {slides_.begin(), slides_.end()}; }

const CSldFileData* CSldStatic::CurrentSlide() const { return current_ >= 0 ? slides_[current_] : nullptr; }

void CSldStatic::PickThumbnail(int index) {
    if (index < 0 || index >= static_cast<int>(slides_.size())) return;
    // Set before sending, so a parent asking for the current slide in its handler gets the new
    // one.
    current_ = index;
    if (CWnd* parent = GetParent()) parent->SendMessage(kSelectMessage, index, GetDlgCtrlID());
}

// A right click on a cell of the grid, whether it shows a slide or not: the parent
// decides what the place offers.
void CSldStatic::ContextThumbnail(int index) {
    // There is no upper bound, so the parent must check the index against its slides.
    if (index < 0) return;
    if (CWnd* parent = GetParent()) parent->SendMessage(kContextMessage, index, GetDlgCtrlID());
}

void CSldStatic::ChooseThumbnail(int index) {
    if (index < 0 || index >= static_cast<int>(slides_.size())) return;
    current_ = index;
    if (CWnd* parent = GetParent()) parent->SendMessage(kChooseMessage, index, GetDlgCtrlID());
}
