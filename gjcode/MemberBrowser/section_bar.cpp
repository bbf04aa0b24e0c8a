/*
 * Shows a steel section as a picture beside a small grid of its parameters. ShowSection drives
 * both: it loads the drawing named after the section kind and spreads the name/value pairs from
 * SectionParams over the grid's columns, names in row 0 and values in row 1. SetPictureFolder has
 * to come first, as the drawings are looked up in that folder. Describe gives the same content
 * back as text, reading it from the two controls.
 */
#include "section_bar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "mfc/archive.h"
#include "mfc/file.h"
#include "section_params.h"

namespace memberbrowser {

IMPLEMENT_DYNAMIC(CDlgGjBar, CSizingControlBar)

BEGIN_MESSAGE_MAP(CDlgGjBar, CSizingControlBar)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// Border, pictures fitted when read in, boxed value texts.
constexpr DWORD kPictureStyle = 11;
constexpr int kShowOnlyMode = 0;

// What a value of a picture is written beside, as its reader sees it: the nearest line
// ("a line 300 long") or arc ("an arc of radius 109.5").
std::string Beside(const pv::sketch::Picture& picture, pv::sketch::Point at) {
    // One running minimum serves both loops, and a tie keeps the earlier find, so an arc replaces
    // a line only when it is strictly nearer. A picture without lines and arcs gives an empty
    // text.
    double nearest = std::numeric_limits<double>::infinity();
    std::ostringstream what;
    for (const pv::sketch::Line& line : picture.lines) {
        const double dx = line.to.x - line.from.x;
        const double dy = line.to.y - line.from.y;
        const double length = std::hypot(dx, dy);
        // The share of the way along the line where the point's perpendicular meets it. For a line
        // from (0,0) to (300,0) and a point at (150,20) it is 150 * 300 / 90000 = 0.5, and the
        // distance is 20. A line of no length would divide by zero, so it counts as its start
        // point.
        double along = length > 0 ? ((at.x - line.from.x) * dx + (at.y - line.from.y) * dy) / (length * length) : 0;
        // Beyond either end the nearest place is the end point itself, not the line's extension.
        along = std::clamp(along, 0.0, 1.0);
        const double distance = std::hypot(at.x - line.from.x - along * dx, at.y - line.from.y - along * dy);
        if (distance >= nearest) continue;
        nearest = distance;
        what.str("");
        what << "a line " << length << " long";
    }
    for (const pv::sketch::Arc& arc : picture.arcs) {
        // Measured to the whole circle, whatever part of it the arc covers: a point 120 from the
        // centre of an arc of radius 109.5 is 10.5 away.
        const double distance = std::fabs(std::hypot(at.x - arc.centre.x, at.y - arc.centre.y) - arc.radius);
        if (distance >= nearest) continue;
        nearest = distance;
        what.str("");
        what << "an arc of radius " << arc.radius;
    }
    return what.str();
}

}  // namespace

// Returning -1 makes the creation of the window fail, so the bar never exists without its grid or
// picture.
int CDlgGjBar::OnCreate(LPCREATESTRUCT create) {
    if (CSizingControlBar::OnCreate(create) == -1) return -1;
    if (!grid_.Create(CRect(0, 0, 100, 100), this, kGridId, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP)) return -1;
    grid_.SetColumnCount(kColumns);
    grid_.SetRowCount(2);
    grid_.SetFixedRowCount(1);
    for (int column = 0; column < kColumns; ++column) grid_.SetColumnWidth(column, kColumnWidth);
    grid_.SetItemText(0, 0, "参数");
    grid_.SetItemText(1, 0, "参数值");
    grid_.SetItemState(1, 0, grid_.GetItemState(1, 0) | GVIS_READONLY);
    picture_.SetDrawMode(kShowOnlyMode);
    if (!picture_.Create("DrawWndCtrl", nullptr, kPictureStyle, CRect(0, 0, 100, 100), this, kPictureId)) return -1;
    picture_.ShowWindow(SW_SHOW);
    Layout();
    return 0;
}

void CDlgGjBar::OnSize(UINT type, int width, int height) {
    CSizingControlBar::OnSize(type, width, height);
    Layout();
}

void CDlgGjBar::Layout() {
    // Size messages can come while OnCreate is still making the two children; OnCreate calls this
    // again once both exist.
    if (!grid_.IsWindow() || !picture_.IsWindow()) return;
    CRect client;
    GetClientRect(&client);
    client.DeflateRect(4, 4);
    // The picture keeps a fixed width of 347 and the grid takes the rest, so widening the bar
    // widens only the grid.
    picture_.MoveWindow(3, 2, 347, client.Height());
    grid_.MoveWindow(358, 3, client.Width() - 355, client.bottom - 3);
}

void CDlgGjBar::SetPictureFolder(const CString& moduleFolder) { folder_ = moduleFolder + "GjData\\SteelSec\\"; }

void CDlgGjBar::ShowPicture(const CString& kindName) {
    file_ = kindName + ".GJD";
    // Cleared before the file is tried, so a kind without a drawing shows an empty picture rather
    // than the previous section's.
    picture_.ClearDoc();
    CFile file;
    // The empty name of a cleared bar names no file.
    if (!kindName.IsEmpty() && file.Open(folder_ + file_, CFile::modeRead)) {
        CArchive archive(&file, CArchive::load, 4096);
        picture_.GetDocument()->Serialize(archive);
        // The archive reads through the file, so it is closed while the file is still open.
        archive.Close();
        const CStringArray none;
        picture_.SetVarList(&none);
    }
    picture_.Invalidate(TRUE);
}

void CDlgGjBar::ShowSection(const CString& kindName, const CString& sizeText) {
    grid_.Invalidate();
    ShowPicture(kindName);
    CStringArray pairs;
    SectionParams(kindName, sizeText, pairs);
    // Whatever the last section showed goes first, so a shorter list leaves no
    // stale parameters behind.
    for (int column = 1; column < kColumns; ++column) {
        grid_.SetItemText(0, column, "");
        grid_.SetItemText(1, column, "");
    }
    // Column c takes the name at 2c-2 and the value at 2c-1: column 1 uses entries 0 and 1, column
    // 2 entries 2 and 3. Testing the value's index leaves out a last name without a value, and
    // pairs beyond the last column are dropped.
    for (int column = 1; column < kColumns && 2 * column - 1 < pairs.GetSize(); ++column) {
        grid_.SetItemText(0, column, pairs[2 * column - 2]);
        grid_.SetItemText(1, column, pairs[2 * column - 1]);
        grid_.SetItemState(1, column, grid_.GetItemState(1, column) | GVIS_READONLY);
    }
    grid_.Invalidate();
}

void CDlgGjBar::ClearSection() {
    // Starts at column 1 so that the row labels in column 0 stay.
    for (int row = 0; row < grid_.GetRowCount(); ++row)
        for (int column = 1; column < grid_.GetColumnCount(); ++column) grid_.SetItemText(row, column, "");
    grid_.Invalidate();
    ShowPicture("");
}

// file_ is named only when the picture control holds a picture, since ShowPicture sets it even if
// no file could be opened.
std::string CDlgGjBar::Describe() const {
    std::ostringstream out;
    out << "Section bar: ";
    if (const auto& picture = picture_.GetPicture()) {
        out << "picture " << file_.str() << " (" << picture->lines.size() << " lines, " << picture->arcs.size()
            << " arcs)\n";
        for (const pv::sketch::ValueLabel& value : picture->values)
            out << "  " << value.name << " written beside " << Beside(*picture, value.at) << '\n';
    } else {
        out << "no picture\n";
    }
    // The number of columns to print, up to the last one with a name: names in columns 1 and 3
    // give 4, so the empty column 2 is printed too. Without names only the labels appear.
    int filled = 1;
    for (int column = 1; column < grid_.GetColumnCount(); ++column)
        if (!grid_.GetItemText(0, column).IsEmpty()) filled = column + 1;
    for (int row = 0; row < grid_.GetRowCount(); ++row) {
        out << ' ';
        for (int column = 0; column < filled; ++column)
            out << (column == 0 ? " " : " | ") << grid_.GetItemText(row, column).str();
        out << '\n';
    }
    return out.str();
}

}  // namespace memberbrowser
