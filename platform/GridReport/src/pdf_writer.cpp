// The printed pages through cairo's PDF surface, which embeds the subset of the font it
// uses together with the map back to the characters, so the texts copy as they show.

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <memory>
#include <numeric>

#include "GridReport/sheet_writers.h"
#include "part_file.h"

namespace gridreport {
namespace {

// Sizes are in points, the unit of the PDF surface.
constexpr double kTitleSize = 14;
constexpr double kTextSize = 8;
constexpr double kCellPadding = 2;

// Owns one reference to the face, so every return from WritePdf gives it back; a copy would give
// it back twice.
struct FontFace {
    cairo_font_face_t* face = nullptr;
    ~FontFace() {
        if (face) cairo_font_face_destroy(face);
    }
};

// The installed font that holds Chinese characters; null when there is none, because
// a page of empty boxes is no bill.
cairo_font_face_t* ChineseFontFace(std::string& error) {
    FcInit();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // fontconfig answers with the nearest font even when none suits the language, so the match
    // itself proves nothing and two characters are looked up in its character set. That set
    // belongs to the match and is not freed on its own.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcCharSet* characters = nullptr;
    const bool covers = match && FcPatternGetCharSet(match, FC_CHARSET, 0, &characters) == FcResultMatch &&
                        FcCharSetHasChar(characters, 0x8868 /* 表 */) && FcCharSetHasChar(characters, 0x94A2 /* 钢 */);
    if (!covers) {
        if (match) FcPatternDestroy(match);
        error = "no installed font holds Chinese characters (install fonts-wqy-microhei)";
        return nullptr;
    }
    // The face keeps what it needs of the pattern, so the match can go at once. The caller owns
    // the returned face.
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
    return face;
}

// Draws pages on a context whose font face and colour are already set; the column layout is worked
// out once and shared by all of them.
class PageWriter {
public:
    PageWriter(cairo_t* cr, const ReportSheet& sheet) : cr_(cr), sheet_(sheet), geometry_(GeometryOf(sheet.layout)) {
        // Template widths are shares of the printable width, not points: with 520 points between
        // margins of 36, widths 10 and 30 become columns of 130 and 390, starting at 36 and 166.
        // The parser demands a field and a width of at least 1, so the total is not zero.
        const double printable = geometry_.width - 2 * geometry_.margin;
        double total = 0;
        for (const GrfField& field : sheet.layout.fields) total += field.width;
        double x = geometry_.margin;
        for (const GrfField& field : sheet.layout.fields) {
            columnLeft_.push_back(x);
            columnWidth_.push_back(printable * field.width / total);
            x += columnWidth_.back();
        }
    }

    void Page(const PageSpan& span, std::size_t number, std::size_t count) {
        const double left = geometry_.margin;
        double y = geometry_.margin;
        // Row and Text use whatever font size is current, so the size is set before each change of
        // part. With a margin of 36 and a title band of 44, the baselines fall at 50 and 66 and
        // the header row starts at 80.
        cairo_set_font_size(cr_, kTitleSize);
        Text(sheet_.layout.title, left, y + kTitleSize, geometry_.width - 2 * left);
        std::string parameters;
        for (const std::string& value : sheet_.parameterValues) parameters += (parameters.empty() ? "" : "  ") + value;
        cairo_set_font_size(cr_, kTextSize);
        Text(parameters, left, y + kTitleSize + 16, geometry_.width - 2 * left);
        y += geometry_.titleBand;

        Row(y, [&](std::size_t col) { return sheet_.layout.fields[col].caption; });
        // The span's rows are indexes into the whole sheet; an empty span still leaves a page with
        // its header and number.
        for (std::size_t row = span.firstRow; row < span.firstRow + span.rowCount; ++row) {
            y += geometry_.rowHeight;
            Row(y, [&](std::size_t col) { return sheet_.CellText(row, col); });
        }
        char footer[64];
        // Two 20-digit numbers, four characters of 3 bytes and a blank make 53 bytes, so the
        // buffer holds any count.
        std::snprintf(footer, sizeof footer, "第%zu页 共%zu页", number, count);
        Text(footer, left, geometry_.height - geometry_.margin, geometry_.width - 2 * left);
        cairo_show_page(cr_);
    }

private:
    // The cell text comes from a callable taking the column, so captions and records share one
    // drawing path.
    template <typename CellOf>
    void Row(double top, CellOf cellOf) {
        cairo_set_line_width(cr_, 0.5);
        for (std::size_t col = 0; col < columnLeft_.size(); ++col) {
            cairo_rectangle(cr_, columnLeft_[col], top, columnWidth_[col], geometry_.rowHeight);
            cairo_stroke(cr_);
            const bool number = sheet_.layout.fields[col].number;
            const std::string text = cellOf(col);
            double x = columnLeft_[col] + kCellPadding;
            if (number) {
                cairo_text_extents_t extents;
                cairo_text_extents(cr_, text.c_str(), &extents);
                // Right-aligned by the text's advance: left 36, width 130, padding 2 and an
                // advance of 30 start the text at 134.
                x = columnLeft_[col] + columnWidth_[col] - kCellPadding - extents.x_advance;
            }
            // A clip can only shrink, so without the restore the next cell's clip would meet this
            // one and hide its text. The border is stroked before the clip, which would cut half
            // its line.
            cairo_save(cr_);
            cairo_rectangle(cr_, columnLeft_[col], top, columnWidth_[col], geometry_.rowHeight);
            cairo_clip(cr_);
            cairo_move_to(cr_, x, top + geometry_.rowHeight - 4);
            cairo_show_text(cr_, text.c_str());
            cairo_restore(cr_);
        }
    }

    void Text(const std::string& text, double x, double baseline, double width) {
        cairo_save(cr_);
        cairo_rectangle(cr_, x, baseline - 2 * kTitleSize, width, 3 * kTitleSize);
        cairo_clip(cr_);
        cairo_move_to(cr_, x, baseline);
        cairo_show_text(cr_, text.c_str());
        cairo_restore(cr_);
    }

    cairo_t* cr_;
    const ReportSheet& sheet_;
    PageGeometry geometry_;
    std::vector<double> columnLeft_;
    std::vector<double> columnWidth_;
};

}  // namespace

bool WritePdf(const ReportSheet& sheet, const std::string& path, std::string& error) {
    FontFace font;
    // The font comes first, so that a missing one fails before any part file exists.
    font.face = ChineseFontFace(error);
    if (!font.face) return false;
    const PageGeometry geometry = GeometryOf(sheet.layout);
    const std::string part = PartPathOf(path);
    cairo_surface_t* surface = cairo_pdf_surface_create(part.c_str(), geometry.width, geometry.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_face(cr, font.face);
    cairo_set_source_rgb(cr, 0, 0, 0);
    const std::vector<PageSpan> pages = Paginate(sheet.layout, sheet.rows.size());
    PageWriter writer(cr, sheet);
    for (std::size_t i = 0; i < pages.size(); ++i) writer.Page(pages[i], i + 1, pages.size());
    cairo_destroy(cr);
    // Finishing writes out the rest of the file, so the status counts only after it and must be
    // read before the surface is destroyed. A surface that could not be created also reports its
    // error here, as cairo ignores drawing on it.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::remove(part.c_str());
        error = "cannot write " + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return CommitPartFile(path, error);
}

}  // namespace gridreport
