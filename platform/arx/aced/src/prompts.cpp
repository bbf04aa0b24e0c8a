// The prompting input functions: acedInitGet and the acedGet family, acedGrRead.
#include <cmath>
#include <cstring>

#include "aced/editor_input.h"
#include "aced/system_variables.h"
#include "keywords.h"
#include "text_util.h"

namespace {

// Maximum text length of a string answer, as the command line allows.
constexpr std::size_t kMaxAnswerBytes = 132;

// What a point or number answer must be besides a number ("nan", "inf" and "1e999" read
// as numbers, but a drawing that took one could not be read back).
constexpr const char* kFinitePoint = "a point with finite coordinates";
constexpr const char* kFiniteNumber = "a finite number";

struct InitGet {
    int flags = 0;
    std::vector<std::string> keywords;
};

InitGet& pendingInit() {
    static InitGet init;
    return init;
}

std::string& lastKeyword() {
    static std::string keyword;
    return keyword;
}

// acedInitGet applies to the next prompt only.
InitGet takeInit() {
    InitGet init = std::move(pendingInit());
    pendingInit() = InitGet{};
    return init;
}

// The answers every prompt treats alike: Esc, Enter, keywords and other text. Returns
// the result code when the answer is one of those, 0 when the value must be parsed.
int commonAnswer(const InitGet& init, const std::optional<std::string>& line) {
    if (!line) return RTCAN;
    if (aced::isCancel(*line)) return RTCAN;
    if (aced::trim(*line).empty()) {
        if ((init.flags & RSG_NONULL) != 0) return aced::wrongAnswer("an answer (Enter is not allowed here)", "");
        return RTNONE;
    }
    if (const std::string* keyword = aced::matchKeyword(init.keywords, aced::trim(*line))) {
        lastKeyword() = *keyword;
        return RTKWORD;
    }
    return 0;
}

// Other text than the value asked for: a keyword answer with RSG_OTHER, else a fault.
int otherText(const InitGet& init, const std::string& what, const std::string& answer) {
    if ((init.flags & RSG_OTHER) != 0) {
        lastKeyword() = answer;
        return RTKWORD;
    }
    return aced::wrongAnswer(what, answer);
}

int checkNumber(const InitGet& init, double value, const std::string& answer) {
    if ((init.flags & RSG_NOZERO) != 0 && value == 0.0) return aced::wrongAnswer("a number other than 0", answer);
    if ((init.flags & RSG_NONEG) != 0 && value < 0.0) return aced::wrongAnswer("a number not below 0", answer);
    return RTNORM;
}

void setLastPoint(const ads_point point) {
    resbuf value;
    value.restype = RT3DPOINT;
    for (int i = 0; i < 3; ++i) value.resval.rpoint[i] = point[i];
    acedSetVar("LASTPOINT", &value);
}

int getPoint(const ACHAR* prompt, ads_point result) {
    const InitGet init = takeInit();
    const std::optional<std::string> line = aced::takeAnswer(prompt);
    if (const int code = commonAnswer(init, line)) return code;
    ads_point point;
    const aced::NumberAnswer read = aced::readPoint(*line, point);
    if (read == aced::NumberAnswer::kNotFinite) return aced::wrongAnswer(kFinitePoint, *line);
    if (read == aced::NumberAnswer::kNotNumber) return otherText(init, "a point (x,y or x,y,z)", *line);
    for (int i = 0; i < 3; ++i) result[i] = point[i];
    setLastPoint(point);
    return RTNORM;
}

}  // namespace

namespace aced {

int entSelAnswer(const std::optional<std::string>& line) { return commonAnswer(takeInit(), line); }

}  // namespace aced

int acedInitGet(int flags, const ACHAR* keywordList) {
    InitGet& init = pendingInit();
    init.flags = flags;
    init.keywords = keywordList != nullptr ? aced::splitWords(keywordList) : std::vector<std::string>{};
    return RTNORM;
}

int acedGetInput(ACHAR* value) {
    if (value == nullptr) return RTERROR;
    const std::string& keyword = lastKeyword();
    const std::size_t n = std::min(keyword.size(), kMaxAnswerBytes);
    std::memcpy(value, keyword.data(), n);
    value[n] = '\0';
    return RTNORM;
}

int acedGetPoint(const ads_point, const ACHAR* prompt, ads_point result) { return getPoint(prompt, result); }

int acedGetCorner(const ads_point, const ACHAR* prompt, ads_point result) { return getPoint(prompt, result); }

int acedGetReal(const ACHAR* prompt, ads_real* result) {
    const InitGet init = takeInit();
    const std::optional<std::string> line = aced::takeAnswer(prompt);
    if (const int code = commonAnswer(init, line)) return code;
    double value = 0.0;
    const aced::NumberAnswer read = aced::readReal(*line, value);
    if (read == aced::NumberAnswer::kNotFinite) return aced::wrongAnswer(kFiniteNumber, *line);
    if (read == aced::NumberAnswer::kNotNumber) return otherText(init, "a number", *line);
    if (const int code = checkNumber(init, value, *line); code != RTNORM) return code;
    *result = value;
    return RTNORM;
}

int acedGetInt(const ACHAR* prompt, int* result) {
    const InitGet init = takeInit();
    const std::optional<std::string> line = aced::takeAnswer(prompt);
    if (const int code = commonAnswer(init, line)) return code;
    double value = 0.0;
    if (!aced::parseReal(*line, value) || value != std::floor(value) || std::fabs(value) > 32767.0)
        return otherText(init, "an integer from -32768 to 32767", *line);
    if (const int code = checkNumber(init, value, *line); code != RTNORM) return code;
    *result = static_cast<int>(value);
    return RTNORM;
}

int acedGetDist(const ads_point basePoint, const ACHAR* prompt, ads_real* result) {
    const InitGet init = takeInit();
    const std::optional<std::string> line = aced::takeAnswer(prompt);
    if (const int code = commonAnswer(init, line)) return code;
    double value = 0.0;
    ads_point point;
    const aced::NumberAnswer number = aced::readReal(*line, value);
    const aced::NumberAnswer asPoint = number == aced::NumberAnswer::kNotNumber && basePoint != nullptr
                                           ? aced::readPoint(*line, point)
                                           : aced::NumberAnswer::kNotNumber;
    if (asPoint == aced::NumberAnswer::kFinite)
        value = std::sqrt(std::pow(point[0] - basePoint[0], 2) + std::pow(point[1] - basePoint[1], 2) +
                          std::pow(point[2] - basePoint[2], 2));
    // A distance between two finite points can still overflow.
    if (number == aced::NumberAnswer::kNotFinite || asPoint == aced::NumberAnswer::kNotFinite || !std::isfinite(value))
        return aced::wrongAnswer(kFiniteNumber, *line);
    if (number == aced::NumberAnswer::kNotNumber && asPoint == aced::NumberAnswer::kNotNumber)
        return otherText(init, basePoint != nullptr ? "a distance or a point" : "a distance", *line);
    if (const int code = checkNumber(init, value, *line); code != RTNORM) return code;
    *result = value;
    return RTNORM;
}

int acedGetString(int allowSpaces, const ACHAR* prompt, ACHAR* result, size_t bufferLength) {
    if (result == nullptr || bufferLength == 0) return RTERROR;
    takeInit();
    std::optional<std::string> line = aced::takeAnswer(prompt);
    if (!line || aced::isCancel(*line)) return RTCAN;
    if (!allowSpaces) {
        // A blank ends the answer as Enter would; what follows answers the next prompt.
        const std::size_t blank = line->find(' ');
        if (blank != std::string::npos) {
            std::string rest = aced::trim(line->substr(blank + 1));
            line->resize(blank);
            if (!rest.empty()) AcEdInputQueue::instance().pushFront({rest});
        }
    }
    if (line->size() >= bufferLength)
        return aced::wrongAnswer("a text of at most " + std::to_string(bufferLength - 1) + " bytes", *line);
    std::memcpy(result, line->c_str(), line->size() + 1);
    return RTNORM;
}

int acedGetString(int allowSpaces, const ACHAR* prompt, ACHAR* result) {
    return acedGetString(allowSpaces, prompt, result, kMaxAnswerBytes + 1);
}

int acedGetKword(const ACHAR* prompt, ACHAR* result) {
    const InitGet init = takeInit();
    const std::optional<std::string> line = aced::takeAnswer(prompt);
    const int code = commonAnswer(init, line);
    if (code != 0 && code != RTKWORD) return code;
    if (code == 0) {
        std::string list;
        for (const std::string& keyword : init.keywords) list += (list.empty() ? "" : " ") + keyword;
        if (otherText(init, "one of the keywords \"" + list + "\"", *line) != RTKWORD) return RTCAN;
    }
    return acedGetInput(result);
}

int acedGrRead(int, int* type, resbuf* result) {
    if (type == nullptr || result == nullptr) return RTERROR;
    const std::optional<std::string> line = aced::takeAnswer(nullptr);
    if (!line || aced::isCancel(*line)) return RTCAN;
    const std::vector<std::string> words = aced::splitWords(*line);
    auto pointEvent = [&](int eventType, const std::string& text) {
        ads_point point;
        if (!aced::parsePoint(text, point)) return aced::wrongAnswer("an input event", *line);
        *type = eventType;
        result->restype = RT3DPOINT;
        for (int i = 0; i < 3; ++i) result->resval.rpoint[i] = point[i];
        return RTNORM;
    };
    if (words.size() == 1) return pointEvent(3, words[0]);
    if (words.size() == 2 && words[0] == "move") return pointEvent(5, words[1]);
    if (words.size() == 2 && words[0] == "button") return pointEvent(12, words[1]);
    if (words.size() == 2 && words[0] == "right") return pointEvent(25, words[1]);
    if (words.size() == 2 && words[0] == "key") {
        short code = 0;
        if (words[1] == "enter")
            code = 13;
        else if (words[1] == "esc")
            code = 27;
        else if (words[1] == "space")
            code = 32;
        else if (words[1].size() == 1)
            code = static_cast<unsigned char>(words[1][0]);
        else
            return aced::wrongAnswer("an input event", *line);
        *type = 2;
        result->restype = RTSHORT;
        result->resval.rint = code;
        return RTNORM;
    }
    return aced::wrongAnswer("an input event (x,y / move x,y / key c / button x,y / right x,y)", *line);
}
