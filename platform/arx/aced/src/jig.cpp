/*
 * Runs a drag from typed lines instead of mouse moves. The loop calls the derived class's sampler,
 * which gets its point through the acquire functions; these take one line from the input queue and
 * note in member flags whether it was read and whether it was only a move. A new point leads to
 * update() and a trial drawing of the entity.
 */
#include "aced/jig.h"

#include <cmath>
#include <vector>

#include "acdb/entity.h"
#include "acdb/gi_recording_draw.h"
#include "aced/editor_input.h"
#include "keywords.h"
#include "text_util.h"

AcEdJig::DragStatus AcEdJig::drag() {
    updates_ = 0;
    haveLast_ = false;
    for (;;) {
        moving_ = false;
        tookLine_ = false;
        const DragStatus status = sampler();
        // A sampler that asks for nothing would be asked again for ever.
        if (!tookLine_) return kCancel;
        // Keywords, null, other input and cancel end the drag with their own status, without an
        // update.
        if (status != kNormal && status != kNoChange) return status;
        if (status == kNormal) {
            update();
            ++updates_;
            if (AcDbEntity* dragged = entity()) {
                // Drawn into a local recorder that is dropped at once: the entity's drawing code
                // runs as in a real drag, but nothing is shown.
                AcGiRecordingWorldDraw preview(kAcGiStandardDisplay);
                dragged->worldDraw(&preview);
            }
        }
        // "move 5,5" goes round again, while a plain "5,5" is the final pick and ends the drag,
        // even if it repeats the last point.
        if (!moving_) return kNormal;
    }
}

AcEdJig::DragStatus AcEdJig::acquire(AcGePoint3d& point) {
    tookLine_ = true;
    const std::optional<std::string> line = aced::takeAnswer(prompt_.c_str());
    if (!line || aced::isCancel(*line)) return kCancel;
    if (line->empty()) {
        if ((controls_ & kNullResponseAccepted) != 0) return kNull;
        aced::wrongAnswer("a point (Enter is not allowed here)", "");
        return kCancel;
    }
    std::string text = aced::trim(*line);
    if (text.rfind("move ", 0) == 0) {
        moving_ = true;
        text = aced::trim(text.substr(5));
    }
    ads_point p;
    if (aced::parsePoint(text, p)) {
        const AcGePoint3d taken(p[0], p[1], p[2]);
        const bool same = haveLast_ && taken == last_;
        last_ = taken;
        haveLast_ = true;
        point = taken;
        return same ? kNoChange : kNormal;
    }
    const std::vector<std::string> keywords = aced::splitWords(keywords_);
    // The match points into the vector, so the pointer difference is its index: the third keyword
    // returns kKW1 + 2.
    if (const std::string* keyword = aced::matchKeyword(keywords, text))
        return static_cast<DragStatus>(kKW1 + static_cast<int>(keyword - keywords.data()));
    if ((controls_ & kAcceptOtherInputString) != 0) return kOther;
    aced::wrongAnswer(keywords.empty() ? "a point" : "a point or one of \"" + keywords_ + "\"", *line);
    return kCancel;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point) { return acquire(point); }

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d&) { return acquire(point); }
