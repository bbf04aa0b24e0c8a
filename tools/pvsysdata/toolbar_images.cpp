/*
 * Turns a text of small icons into button bitmaps, three per strip: normal, hot and disabled. The
 * text is read and checked in full into one Icons value before anything is drawn, so a malformed
 * line leaves no files behind. Each strip is then painted icon by icon from left to right, the hot
 * and disabled colours being computed from the normal one. Strips are written as they are
 * finished, so a failure in a later one leaves the earlier bitmaps in the folder.
 */
#include "toolbar_images.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "mfc/bitmap_file.h"
#include "failure.h"

namespace pvsysdata {

namespace {

constexpr int kDrawn = 8;  // pixels of an icon in the text
constexpr int kScale = 2;  // each becomes 2 by 2 pixels of a 16 by 16 button image
// Pixels of exactly this colour are skipped when painting, so they stay the same in all three
// bitmaps.
constexpr COLORREF kMask = RGB(192, 192, 192);

// A COLORREF keeps red in the lowest byte, then green, then blue.
BYTE Red(COLORREF colour) { return static_cast<BYTE>(colour & 0xFFu); }
BYTE Green(COLORREF colour) { return static_cast<BYTE>((colour >> 8) & 0xFFu); }
BYTE Blue(COLORREF colour) { return static_cast<BYTE>((colour >> 16) & 0xFFu); }

// Under the mouse: a third of the way to white.
COLORREF Lightened(COLORREF colour) {
    // Black's 0 becomes 85, 192 becomes 213, and 255 stays 255, so the sum cannot overflow a byte.
    auto up = [](BYTE channel) { return static_cast<BYTE>(channel + (255 - channel) / 3); };
    return RGB(up(Red(colour)), up(Green(colour)), up(Blue(colour)));
}

// Disabled: a grey between 128 and 191, never the mask's own grey.
COLORREF Greyed(COLORREF colour) {
    // The weights add up to 100, so luminance stays within 0 to 255; white gives 128 + 63 = 191,
    // one below the mask's 192.
    const int luminance = (Red(colour) * 30 + Green(colour) * 59 + Blue(colour) * 11) / 100;
    const auto grey = static_cast<BYTE>(128 + luminance / 4);
    return RGB(grey, grey, grey);
}

// Strips keep file order and hold icon names only, which are looked up at drawing time, so a strip
// line may come before its icons.
struct Icons {
    std::map<char, COLORREF> colours;
    std::map<std::string, std::vector<std::string>> drawings;
    std::vector<std::pair<std::string, std::vector<std::string>>> strips;
};

bool ReadIcons(const std::string& path, Icons& icons, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    // Points into the map's own element, which later insertions into a std::map do not move.
    std::vector<std::string>* drawing = nullptr;
    for (int number = 1; std::getline(in, line); ++number) {
        auto refuse = [&](const std::string& why) {
            error = path + ": line " + std::to_string(number) + ": " + why;
            return false;
        };
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "colour") {
            char key = 0;
            int red = -1, green = -1, blue = -1;
            // Reading the key skips blanks, so a space can never be a colour key.
            if (!(words >> key >> red >> green >> blue) || red < 0 || red > 255 || green < 0 || green > 255 ||
                blue < 0 || blue > 255)
                return refuse("colour takes a letter and red, green and blue");
            // A repeated key replaces the earlier colour, also for icons already read, since rows
            // store keys and not colours.
            icons.colours[key] = RGB(red, green, blue);
        } else if (keyword == "icon") {
            std::string name;
            if (!(words >> name) || icons.drawings.count(name) != 0) return refuse("icon takes a new name");
            drawing = &icons.drawings[name];
        } else if (keyword == "strip") {
            std::pair<std::string, std::vector<std::string>> strip;
            words >> strip.first;
            for (std::string name; words >> name;) strip.second.push_back(name);
            if (strip.second.empty()) return refuse("strip takes a file name and its icons");
            icons.strips.push_back(strip);
        } else if (drawing != nullptr && static_cast<int>(drawing->size()) < kDrawn) {
            if (static_cast<int>(line.size()) != kDrawn) return refuse("an icon row has 8 pixels");
            // A colour must be defined above the first row that uses it.
            for (const char key : line)
                if (icons.colours.count(key) == 0) return refuse(std::string("no colour ") + key);
            drawing->push_back(line);
        } else {
            return refuse("unknown line");
        }
    }
    // Too few rows show only once reading is over; this check lets the painting index all 8 rows
    // unchecked.
    for (const auto& [name, rows] : icons.drawings)
        if (static_cast<int>(rows.size()) != kDrawn) {
            error = path + ": icon " + name + " has not 8 rows";
            return false;
        }
    return true;
}

bool WriteStrip(const std::filesystem::path& file, const pv::bmp::Image& image) {
    // Binary mode keeps Windows from expanding newline bytes inside the pixel data.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << pv::bmp::EncodeBmp(image, 24);
    // Flushing first makes a late write error count in the result; a file that failed to open also
    // gives false.
    return static_cast<bool>(out.flush());
}

}  // namespace

int ToolbarImages(const std::string& iconsFile, const std::string& folder) {
    Icons icons;
    std::string error;
    if (!ReadIcons(iconsFile, icons, error)) return Fail(error);
    const int side = kDrawn * kScale;
    for (const auto& [name, members] : icons.strips) {
        pv::bmp::Image normal(side * static_cast<int>(members.size()), side, kMask);
        pv::bmp::Image hot = normal;
        pv::bmp::Image disabled = normal;
        for (std::size_t i = 0; i < members.size(); ++i) {
            const auto drawing = icons.drawings.find(members[i]);
            if (drawing == icons.drawings.end()) return Fail("strip " + name + " names no icon " + members[i]);
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    // Integer division repeats each drawn pixel: x 4 and 5 both read column 2.
                    const COLORREF colour = icons.colours[drawing->second[static_cast<std::size_t>(y / kScale)]
                                                                         [static_cast<std::size_t>(x / kScale)]];
                    // Without this skip the mask's 192 would turn into 213 in the hot image and
                    // 176 in the disabled one.
                    if (colour == kMask) continue;
                    const int at = static_cast<int>(i) * side + x;
                    normal.Set(at, y, colour);
                    hot.Set(at, y, Lightened(colour));
                    disabled.Set(at, y, Greyed(colour));
                }
        }
        const std::filesystem::path base = std::filesystem::path(folder) / name;
        if (!WriteStrip(base.string() + ".bmp", normal) || !WriteStrip(base.string() + "_hot.bmp", hot) ||
            !WriteStrip(base.string() + "_dis.bmp", disabled))
            return Fail("cannot write the bitmaps of " + base.string());
    }
    return 0;
}

}  // namespace pvsysdata
