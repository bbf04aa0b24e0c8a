#pragma once
// The members the creation step refuses to make: one equal to a member the drawing
// already has, and one whose path has no length. A command keeps a tally open while it
// makes a batch and says after the batch how many it left out, and why.

namespace pvhub {

enum class MemberRefusal { kAlreadyInDrawing, kNoLength };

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
    RefusalTally* outer_;
    int alreadyInDrawing_ = 0;
    int noLength_ = 0;
};

}  // namespace pvhub
