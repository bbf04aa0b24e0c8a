/*
 * Carries out the script lines "@dblclick" and "@break", which act on the editor between commands.
 * The line is split into words and the first one picks the handler; errors are left as a fault in
 * the input queue.
 */
#include "aced/line_directives.h"

#include <vector>

#include "aced/double_click_edit.h"
#include "aced/editor_input.h"
#include "aced/user_break.h"
#include "acrx/acut.h"
#include "entity_query.h"
#include "text_util.h"

namespace aced {

namespace {

bool doubleClick(const std::vector<std::string>& words) {
    AcEdInputQueue& queue = AcEdInputQueue::instance();
    if (words.size() < 2 || words.size() > 3) {
        queue.fail("@dblclick takes a handle and an optional point");
        return true;
    }
    // Without a point argument the double-click is reported at the origin.
    ads_point picked = {0.0, 0.0, 0.0};
    if (words.size() == 3 && !parsePoint(words[2], picked)) {
        wrongAnswer("a point", words[2]);
        return true;
    }
    const std::optional<AcDbObjectId> id = entityByHandle(words[1]);
    if (!id) {
        queue.fail("no entity has the handle \"" + words[1] + "\"");
        return true;
    }
    acutPrintf("Double-click: %s\n", words[1].c_str());
    doubleClickEntity(*id, AcGePoint3d(picked[0], picked[1], picked[2]));
    return true;
}

// "@break <n>": the n polls to come answer "no break", the next one "break".
bool breakAfter(const std::vector<std::string>& words) {
    // Stays -1 unless the word is all digits and at most nine long. The length limit keeps stoi
    // from overflowing, as 999999999 still fits an int.
    int polls = -1;
    if (words.size() == 2 && !words[1].empty() && words[1].find_first_not_of("0123456789") == std::string::npos &&
        words[1].size() <= 9)
        polls = std::stoi(words[1]);
    if (polls < 0) {
        AcEdInputQueue::instance().fail("@break takes the number of polls before the break");
        return true;
    }
    acutPrintf("Break after %d polls\n", polls);
    breakAfterPolls(polls);
    return true;
}

}  // namespace

// True means the line was recognized, even if it then failed; false leaves it for the caller to
// handle.
bool runLineDirective(const std::string& line) {
    const std::vector<std::string> words = splitWords(line);
    if (!words.empty() && equalNoCase(words.front(), "@dblclick")) return doubleClick(words);
    if (!words.empty() && equalNoCase(words.front(), "@break")) return breakAfter(words);
    return false;
}

}  // namespace aced
