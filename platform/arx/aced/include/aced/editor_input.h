#pragma once
// The input functions commands prompt with. Every answer comes from one input queue:
// lines pushed by the host (command strings, acedCommand tokens, tests) first, then
// the input source (the running script). Each prompt is printed on the command line
// and its answer echoed after it, so a run reads as a transcript.
//
// Answer lines: a point "x,y" or "x,y,z" (or "@dx,dy[,dz]" from the last point), a
// number, a keyword, a text, an empty line for Enter, "^C" for Esc. An answer of the
// wrong kind, a missing answer, or a directive line that no dialog or message box
// takes is a fault of the input: the prompt returns RTCAN and the fault stays
// recorded for the host (acedInputFault).

#include <deque>
#include <optional>
#include <string>

#include "acrx/resbuf.h"

// acedInitGet flags.
constexpr int RSG_NONULL = 0x0001;
constexpr int RSG_NOZERO = 0x0002;
constexpr int RSG_NONEG = 0x0004;
constexpr int RSG_NOLIM = 0x0008;
constexpr int RSG_GETZ = 0x0010;
constexpr int RSG_DASH = 0x0020;
constexpr int RSG_2D = 0x0040;
constexpr int RSG_OTHER = 0x0080;

// Where answers come from when the host's own queue is empty.
class AcEdInputSource {
public:
    virtual ~AcEdInputSource() = default;
    // The next line (comments already skipped); nullopt at the end of the input.
    virtual std::optional<std::string> nextLine() = 0;
    // Where the last line came from ("plan.scr:12"); empty when unknown.
    virtual std::string location() const = 0;
};

class AcEdInputQueue {
public:
    static AcEdInputQueue& instance();

    // Lines answered before any line of the source, in order.
    void push(const std::string& line);
    // Lines answered next, before those already pushed (acedCommand's tokens).
    void pushFront(const std::deque<std::string>& lines);
    void clear();
    bool hasPending() const { return !pending_.empty(); }
    std::size_t pendingCount() const { return pending_.size(); }
    // Drops the first n pending lines (answers a command left unread).
    void dropFront(std::size_t n);
    void setSource(AcEdInputSource* source) { source_ = source; }
    AcEdInputSource* source() const { return source_; }

    // The next line: pending lines first, then the source.
    std::optional<std::string> take();
    // Where the last line taken came from.
    std::string location() const;

    // The first fault of the input since the last clearFault ("expected a point").
    void fail(const std::string& cause);
    const std::optional<std::string>& fault() const { return fault_; }
    void clearFault() { fault_.reset(); }

private:
    std::deque<std::string> pending_;
    AcEdInputSource* source_ = nullptr;
    bool lastFromSource_ = false;
    std::optional<std::string> fault_;
};

// The recorded fault, with its location ("plan.scr:7: expected a point ..."); empty when none.
std::string acedInputFault();

int acedInitGet(int flags, const ACHAR* keywordList);
// The keyword (or, with RSG_OTHER, the arbitrary text) of the last RTKWORD answer.
int acedGetInput(ACHAR* value);

int acedGetPoint(const ads_point basePoint, const ACHAR* prompt, ads_point result);
// The opposite corner of a rectangle from basePoint.
int acedGetCorner(const ads_point basePoint, const ACHAR* prompt, ads_point result);
int acedGetReal(const ACHAR* prompt, ads_real* result);
int acedGetInt(const ACHAR* prompt, int* result);
// A distance: a number, or a point whose distance from basePoint (when given) counts.
int acedGetDist(const ads_point basePoint, const ACHAR* prompt, ads_real* result);
// A text; without spaces allowed the answer ends at its first blank.
int acedGetString(int allowSpaces, const ACHAR* prompt, ACHAR* result);
int acedGetString(int allowSpaces, const ACHAR* prompt, ACHAR* result, size_t bufferLength);
int acedGetKword(const ACHAR* prompt, ACHAR* result);

// One input event. Answer lines: "x,y" a picked point (type 3), "move x,y" a cursor
// position (type 5), "key c" a key (type 2; "key enter", "key esc", "key space"),
// "button x,y" the pointer's button (type 12), "right x,y" the right button (type 25).
int acedGrRead(int track, int* type, resbuf* result);

// Whether the user asked to break the long operation that polls (aced/user_break.h).
int acedUsrBrk();

namespace aced {
// Prints the prompt, takes the next answer line and echoes it. Transparent commands
// ("'name") run in between and the prompt is shown again; directive lines, which
// nothing waits for here, are a fault. Nullopt when there is no answer (fault recorded).
std::optional<std::string> takeAnswer(const ACHAR* prompt);
// How deep transparent commands ("'zoom" at a prompt) may nest; a deeper one is a fault.
constexpr int kMaxTransparentDepth = 16;

// A number answer as read: a number can be written as "nan", "inf" or "1e999", but no
// drawing can hold one, so such an answer is refused wherever it is typed.
enum class NumberAnswer { kNotNumber, kFinite, kNotFinite };
// Reads "x,y", "x,y,z" or "@dx,dy[,dz]" (relative to LASTPOINT); kNotFinite when a
// coordinate (or the sum with the last point) is not a finite number.
NumberAnswer readPoint(const std::string& text, ads_point result);
NumberAnswer readReal(const std::string& text, double& value);
// True for finite answers only (a non-finite one is no point or number at all).
bool parsePoint(const std::string& text, ads_point result);
bool parseReal(const std::string& text, double& value);
// The answer line is "^C": the user pressed Esc.
bool isCancel(const std::string& text);
// The line is a directive for a dialog or message box: "@" and a letter ("@msgbox no"),
// unlike a relative point ("@1,2").
bool isDirective(const std::string& text);
// Records a fault about an answer: "expected <what>, got \"<answer>\"".
int wrongAnswer(const std::string& what, const std::string& answer);
}  // namespace aced
