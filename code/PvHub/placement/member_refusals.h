#pragma once
// The members the creation step refuses to make: one equal to a member the drawing
// already has, one whose path has no length, one whose component names a section the
// catalogue lacks, one along an arc that its section cannot be swept along, and one whose
// path or section lies beyond the model's bound. A command keeps a tally open while it
// makes a batch and says after the batch how many it left out, and why (a member beyond
// the bound is told at once, naming the point, where one is made).

namespace pvhub {

enum class MemberRefusal { kAlreadyInDrawing, kNoLength, kNoSection, kNotSwept, kBeyondBound };

// Counts the refusals of the creation step while it lives and tells what is left when
// it goes; tallies nest, the latest counts. A refusal made with no tally open is told at
// once.
class RefusalTally {
public:
    RefusalTally();
    ~RefusalTally();
    RefusalTally(const RefusalTally&) = delete;
    RefusalTally& operator=(const RefusalTally&) = delete;

    int Count(MemberRefusal why) const;
    // Prints a line for each reason counted since the tally opened or last told, then
    // counts from nothing again.
    void Tell();

    // Counts a refusal in the latest open tally.
    static void Note(MemberRefusal why);

private:
    static constexpr int kReasons = 5;

    RefusalTally* outer_;
    int counts_[kReasons] = {};  // by reason
};

}  // namespace pvhub
