#pragma once
// CSldStatic: a view of slides, a grid of rows x columns of thumbnails over an array of
// slides, one of them current (highlighted when the highlight is on). Picking a
// thumbnail tells the parent: kSelectMessage, kChooseMessage for a double pick and
// kContextMessage for a right click, with the thumbnail's index (wParam) and the view's
// id (lParam).

#include <memory>
#include <vector>

#include "PvWidgets/SldFileData.h"
#include "mfc/controls.h"

class CSldStatic : public CStatic {
    DECLARE_DYNAMIC(CSldStatic)

public:
    static constexpr UINT kChooseMessage = 6027;
    static constexpr UINT kSelectMessage = 6028;
    static constexpr UINT kContextMessage = 6029;

    // One slide to show, owned by the view from then on (null: none).
    void SetSldDoc(CSldFileData* slide);
    // The slides to show (owned by the caller) with the current one (-1: none).
    void SetSldAry(const std::vector<CSldFileData*>& slides, int current);
    void ClearSlides();
    void SetRowCol(int rows, int columns);
    int GetRows() const { return rows_; }
    int GetColumns() const { return columns_; }
    void SetHighLight(bool on) { highlight_ = on; }

    // The slides shown and the current one.
    std::vector<const CSldFileData*> ShownSlides() const;
    int GetCurrent() const { return current_; }
    const CSldFileData* CurrentSlide() const;

    // The user picks (double-picks, right-clicks) the thumbnail at the index.
    void PickThumbnail(int index);
    void ChooseThumbnail(int index);
    void ContextThumbnail(int index);

private:
    std::unique_ptr<CSldFileData> own_;
    std::vector<CSldFileData*> slides_;
    int current_ = -1;
    int rows_ = 1;
    int columns_ = 1;
    bool highlight_ = true;
};
