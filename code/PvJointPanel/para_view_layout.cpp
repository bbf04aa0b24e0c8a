// Where the grid's cells go, and how the grid scrolls them.
#include <algorithm>

#include "CellKit/Cells.h"
#include "PvJointPanel/ParaView.h"

namespace {

// Below the last row the grid keeps this much room when scrolled to the end.
constexpr int kBottomMargin = 56;
// Taller content than the window by less than this needs no scroll bar.
constexpr int kScrollSlack = 14;

}  // namespace

// clang-format off
BEGIN_MESSAGE_MAP(PvParaView, CListCtrl)
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_NOTIFY(HDN_ITEMCHANGEDA, 0, OnHeaderChanged)
    ON_NOTIFY(HDN_ITEMCHANGEDW, 0, OnHeaderChanged)
END_MESSAGE_MAP()
// clang-format on

int PvParaView::WindowHeight() const {
    // The client area leaves out borders and scroll bars, so the scroll sums below compare row
    // heights with the space that really shows cells.
    CRect client;
    GetClientRect(&client);
    return client.Height();
}

// Gives one rectangle per column for the first row, by adding up the column widths from x = 0. The
// right edge stops one pixel before the next column: widths 80 and 60 give 0 to 79 and 80 to 139.
// The top comes from the list's item 0, or is 0 when the list has no such item.
void PvParaView::GetFirstRowRectVec(std::vector<CRect>& rects) const {
    rects.clear();
    CRect item;
    const int top = GetItemRect(0, &item, 0) ? item.top : 0;
    int left = 0;
    for (int column = 0; column < GetColumnCount(); ++column) {
        const int width = GetColumnWidth(column);
        rects.emplace_back(left, top, left + width - 1, top + kRowHeight);
        left += width;
    }
}

void PvParaView::GetFirstRect(CRect& rect) const {
    CRect item;
    const int top = GetItemRect(0, &item, 0) ? item.top : 0;
    const int width = GetColumnCount() > 0 ? GetColumnWidth(0) : 0;
    rect = CRect(0, top, width - 2, top + kRowHeight);
}

// Cuts the flat cell list into grid rows for LayOut. On a part tab a row takes ColumnCount() cells
// and on the type tab two; on other tabs each value cell is paired with the name cell of the same
// index, or with null if there is none.
std::vector<std::vector<CCellBase*>> PvParaView::CellRows() const {
    std::vector<std::vector<CCellBase*>> rows;
    if (!IsPartTab() && !IsTypeTab()) {
        // Two columns whose labels live in their own list: each row's name, then its value.
        for (size_t row = 0; row < m_valueCells.size(); ++row)
            rows.push_back({row < m_nameCells.size() ? m_nameCells[row] : nullptr, m_valueCells[row]});
        return rows;
    }
    // At least 1, because the loop below advances by this amount and would never end with 0.
    const size_t perRow = static_cast<size_t>(std::max(IsTypeTab() ? 2 : ColumnCount(), 1));
    for (size_t at = 0; at < m_valueCells.size(); at += perRow) {
        // The last row may be short: 7 cells at 3 per row give rows of 3, 3 and 1.
        const auto end = m_valueCells.begin() + static_cast<std::ptrdiff_t>(std::min(at + perRow, m_valueCells.size()));
        rows.emplace_back(m_valueCells.begin() + static_cast<std::ptrdiff_t>(at), end);
    }
    return rows;
}

// Places every row relative to firstRow. With firstRow 2, rows 0 and 1 get an empty rectangle, row
// 2 takes the place of the first row and row 3 sits one kRowPitch below it.
void PvParaView::LayOut(int firstRow) {
    std::vector<CRect> rects;
    GetFirstRowRectVec(rects);
    const std::vector<std::vector<CCellBase*>> rows = CellRows();
    for (size_t row = 0; row < rows.size(); ++row) {
        const int shown = static_cast<int>(row) - firstRow;
        // Stops at the shorter of the two lists, so a cell without a column is left where it is.
        for (size_t column = 0; column < rows[row].size() && column < rects.size(); ++column) {
            CCellBase* cell = rows[row][column];
            if (!cell) continue;
            CRect rect;  // rows scrolled away are parked out of sight
            if (shown >= 0) {
                rect = rects[column];
                rect.OffsetRect(0, shown * kRowPitch);
            }
            cell->MoveWindow(rect);
        }
    }
}

// Lays out from row 0 without looking at m_nFirstVisibleRow; code that must keep the scrolled
// position calls MoveCellNotOverHead instead.
void PvParaView::ChgCellPosition() { LayOut(0); }

void PvParaView::MoveCellNotOverHead(int firstRow) {
    LayOut(firstRow);
    Invalidate();
}

// Before the window exists only the cells are laid out.
void PvParaView::Move(const CRect& rect) {
    if (IsWindow()) {
        MoveWindow(rect);
        Invalidate();
    }
    ChgCellPosition();
}

// The slack is added to the rows' height: rows of 300 pixels in all need the bar in any window
// lower than 314.
bool PvParaView::HasVertScrol() const { return WindowHeight() < m_nRowCount * kRowPitch + kScrollSlack; }

// The range lets the position reach exactly the first visible row the wheel can
// reach: the last row then sits kBottomMargin above the window's bottom.
void PvParaView::SetScrollStruc(int /*width*/, int height) {
    // Starts from zeros, so that without a need to scroll the range becomes 0 to 0 with an empty
    // page, replacing the one set earlier.
    m_scrollInfo = SCROLLINFO();
    m_scrollInfo.fMask = SIF_RANGE | SIF_PAGE;
    if (HasVertScrol()) {
        // Rounded up below to whole rows. With a pitch of 20, for instance, 30 rows in a height of
        // 400 overflow by 600 + 56 - 400 = 256, so the last first row is (256 + 19) / 20 = 13.
        const int overflow = m_nRowCount * kRowPitch + kBottomMargin - height;
        const int lastFirstRow = std::max(0, (overflow + kRowPitch - 1) / kRowPitch);
        const int page = std::max(1, height / kRowPitch);
        m_scrollInfo.nPage = static_cast<UINT>(page);
        // Windows stops the position at nMax - nPage + 1, so the page has to be added to the
        // range. In the example above the page is 20 and nMax is 32, which lets the position reach
        // 13.
        m_scrollInfo.nMax = lastFirstRow + page - 1;
    }
    if (IsWindow()) SetScrollInfo(SB_VERT, &m_scrollInfo);
}

void PvParaView::SetScrollPosition(int position) {
    if (IsWindow()) SetScrollPos(SB_VERT, position);
}

void PvParaView::OnSize(UINT type, int width, int height) {
    CListCtrl::OnSize(type, width, height);
    SetScrollStruc(width, height);
}

// Moves by one row per message, whatever the size of delta. Scrolling down ends once the remaining
// rows and the bottom margin fit, the same limit as in SetScrollStruc.
BOOL PvParaView::OnMouseWheel(UINT /*flags*/, short delta, CPoint /*point*/) {
    if (!HasVertScrol()) return TRUE;
    int first = m_nFirstVisibleRow;
    if (delta <= 0) {  // toward the user
        if (WindowHeight() < (m_nRowCount - first) * kRowPitch + kBottomMargin) ++first;
    } else if (first > 0) {
        --first;
    }
    if (first != m_nFirstVisibleRow) {
        m_nFirstVisibleRow = first;
        MoveCellNotOverHead(first);
    }
    return TRUE;
}

void PvParaView::OnVScroll(UINT code, UINT /*position*/, CScrollBar* /*bar*/) {
    CRect client;
    GetClientRect(&client);
    // The range is set anew first, since rows can be added or deleted without a resize.
    SetScrollStruc(client.Width(), client.Height());
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    GetScrollInfo(SB_VERT, &info);
    const int old = info.nPos;
    int position = old;
    switch (code) {
        case SB_LINEUP: position = old - 1; break;
        case SB_LINEDOWN: position = old + 1; break;
        case SB_PAGEUP: position = old - static_cast<int>(info.nPage); break;
        case SB_PAGEDOWN: position = old + static_cast<int>(info.nPage); break;
        // The tracking position comes from the scroll info because the one in the message carries
        // only 16 bits.
        case SB_THUMBTRACK: position = info.nTrackPos; break;
        case SB_TOP: position = info.nMin; break;
        case SB_BOTTOM: position = info.nMax; break;
        default: break;
    }
    SetScrollPos(SB_VERT, position);
    // Windows clamps the position to the range, so it is read back: a line up at 0 or the nMax of
    // SB_BOTTOM ends at a valid first row, and nothing is redrawn if it did not move.
    const int now = GetScrollPos(SB_VERT);
    if (now != old) {
        m_nFirstVisibleRow = now;
        MoveCellNotOverHead(now);
    }
}

void PvParaView::OnHScroll(UINT code, UINT position, CScrollBar* bar) {
    CListCtrl::OnHScroll(code, position, bar);
    MoveCellNotOverHead(m_nFirstVisibleRow);
}

// Returns whether the cells were laid out again. A row that fits the unscrolled window brings the
// grid back to the top; for a lower one the first visible row is computed from the overflow. With
// a pitch of 20 and a height of 400, row 25 gives (500 - 400 + 56) / 20 = 7.
bool PvParaView::EnsureCellVisible(int row) {
    if (row < 0) return false;
    const int height = WindowHeight();
    if (row * kRowPitch + kBottomMargin < height) {
        if (m_nFirstVisibleRow == 0) return false;
        m_nFirstVisibleRow = 0;
    } else {
        m_nFirstVisibleRow = std::max(m_nFirstVisibleRow, (row * kRowPitch - height + kBottomMargin) / kRowPitch);
    }
    SetScrollPosition(m_nFirstVisibleRow);
    MoveCellNotOverHead(m_nFirstVisibleRow);
    return true;
}

// Cell rectangles are built from the column widths, so the cells must follow when the user drags a
// header divider.
void PvParaView::OnHeaderChanged(NMHDR* /*header*/, LRESULT* /*result*/) {
    if (m_nFirstVisibleRow > 0)
        MoveCellNotOverHead(m_nFirstVisibleRow);
    else
        ChgCellPosition();
}
