#pragma once
// A report template (".grf"): the report's title, its parameters, the detail fields
// (caption, width, text or number with its decimals) and the paper. A text file of
// our own, UTF-8, one statement a line; blank lines and lines starting with "#" are
// comments:
//
//   gridreport 1                         first statement: the format and its version
//   title 钢材分类汇总表                  once: the bill's name, printed above its pages
//   paper A4 landscape                   at most once: A4 or A3, portrait or landscape
//   parameter PrjName                    a parameter the caller sets by name
//   field Name 14 text 名称              a detail field: name, width in characters,
//   field Quantity 14 number 3 数量        text, or number with its decimals; the
//                                          rest of the line is the column's caption
//
// Names are letters, digits and "_" and do not start with a digit; every field and
// parameter name is used once. The reader refuses anything else with the line and
// the reason, so a template that loads always lays out.

#include <string>
#include <string_view>
#include <vector>

namespace gridreport {

enum class Paper { A4, A3 };
enum class Orientation { Portrait, Landscape };

struct GrfField {
    std::string name;
    std::string caption;
    double width = 10;  // characters
    bool number = false;
    int decimals = 0;  // numbers only: digits after the point
    bool operator==(const GrfField&) const = default;
};

struct GrfTemplate {
    std::string title;
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    std::vector<std::string> parameters;
    std::vector<GrfField> fields;
    bool operator==(const GrfTemplate&) const = default;

    // -1 when the template has no field of that name.
    int FieldIndex(std::string_view name) const;
};

// Where and why a template was refused: line 0 for the file as a whole.
struct GrfError {
    int line = 0;
    std::string reason;
    std::string Text() const;
};

inline constexpr double kMaxFieldWidth = 200;
inline constexpr int kMaxDecimals = 6;
inline constexpr std::size_t kMaxFields = 64;

bool ParseGrfTemplate(std::string_view text, GrfTemplate& out, GrfError& error);
// Reads the file; a file that cannot be read is refused at line 0.
bool ReadGrfTemplate(const std::string& path, GrfTemplate& out, GrfError& error);
// The template as the reader takes it back.
std::string FormatGrfTemplate(const GrfTemplate& grf);

}  // namespace gridreport
