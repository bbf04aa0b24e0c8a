/*
 * Finds functions by name for the parser and computes the one-argument ones for the evaluator.
 * FindFunction supplies the node kind and argument count, and the kind later selects the case in
 * ApplyFunction. MIN and MAX are listed for parsing only, as the evaluator works them out itself.
 * Faults go to the shared fault value while a number is still returned, so evaluation continues.
 */
#include "formula_functions.h"

#include <array>
#include <cmath>

#include "fault_code.h"

namespace pv::formula {

namespace {

// Names must be upper case, since only the searched text is folded. The last number is the
// argument count.
constexpr std::array<FunctionInfo, 14> kFunctions = {{
    {"SIN", NodeKind::Sin, 1},
    {"COS", NodeKind::Cos, 1},
    {"EXP", NodeKind::Exp, 1},
    {"SQRT", NodeKind::Sqrt, 1},
    {"LOG", NodeKind::Log, 1},
    {"TG", NodeKind::Tg, 1},
    {"CTG", NodeKind::Ctg, 1},
    {"ASIN", NodeKind::Asin, 1},
    {"ACOS", NodeKind::Acos, 1},
    {"ATG", NodeKind::Atg, 1},
    {"ROUND", NodeKind::Round, 1},
    {"WQT", NodeKind::Wqt, 1},
    {"MIN", NodeKind::Min, 2},
    {"MAX", NodeKind::Max, 2},
}};

// Stored node definitions were sized with this value of pi, which is off in the
// twelfth decimal; the exact one would move every trigonometric result.
constexpr double kPi = 3.141592653585793;
constexpr double kOneEightieth = 0.005555555555555556;

double DegreesToRadians(double degrees) { return degrees * kPi * kOneEightieth; }
double RadiansToDegrees(double radians) { return radians / kPi * 180.0; }

// Folds a to z only, so bytes of multi-byte characters compare unchanged.
bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != upper[i]) return false;
    }
    return true;
}

// Halves go up: 2.5 gives 3, -2.5 gives -2.
double RoundHalfUp(double x) {
    // For -2.5 the floor is -3 and the difference 0.5, so ceil gives -2.
    const double floor = std::floor(x);
    return (x - floor >= 0.5) ? std::ceil(x) : floor;
}

// Step value by ranges of the argument's integer part.
double WqtStep(double x) {
    // Dropping the fraction first puts 30.9 in the lowest range and 45.9 still in the 0.5 range;
    // 31 is the first to give 0.5.
    const double n = std::trunc(x);
    if (!(n > 30)) return 0.35;  // a value that is no number lands here too
    if (n <= 45) return 0.5;
    if (n <= 60) return 0.85;
    if (n <= 90) return 2.0;
    return 2.5;
}

}  // namespace

// An empty result makes the parser treat the name as a variable.
std::optional<FunctionInfo> FindFunction(std::string_view name) {
    for (const FunctionInfo& function : kFunctions)
        if (EqualsIgnoringAsciiCase(name, function.name)) return function;
    return std::nullopt;
}

double ApplyFunction(NodeKind function, double x) {
    switch (function) {
        case NodeKind::Sin: return std::sin(DegreesToRadians(x));
        case NodeKind::Cos: return std::cos(DegreesToRadians(x));
        case NodeKind::Exp: return std::exp(x);
        case NodeKind::Sqrt:
            if (x < 0) {
                RaiseFault(kDomainError);
                return 0.0;
            }
            return std::sqrt(x);
        case NodeKind::Log:
            if (x <= 0) {
                RaiseFault(kDomainError);
                return 0.0;
            }
            return std::log(x);
        case NodeKind::Tg: return std::tan(DegreesToRadians(x));
        // At 0 degrees this gives infinity, which Evaluate reports as kNotFinite if it reaches the
        // final result.
        case NodeKind::Ctg: return 1.0 / std::tan(DegreesToRadians(x));
        // Outside -1 to 1 asin and acos give a NaN and raise no fault here; Evaluate catches it in
        // the final result.
        case NodeKind::Asin: return RadiansToDegrees(std::asin(x));
        case NodeKind::Acos: return RadiansToDegrees(std::acos(x));
        // With 1.0 as second argument this is the plain arc tangent: 1 gives 45 degrees.
        case NodeKind::Atg: return RadiansToDegrees(std::atan2(x, 1.0));
        case NodeKind::Round: return RoundHalfUp(x);
        case NodeKind::Wqt: return WqtStep(x);
        default: return 0.0;  // not a one-argument function
    }
}

}  // namespace pv::formula
