#pragma once
// The organise pass: for every name, the word with the lowest index stays and every later word
// with exactly the same name bytes goes. The window runs it a slice of time at a time, showing
// the progress and letting events run between slices: a word takes about a microsecond, and
// letting events run after each of two million words would cost seconds by itself.
//
// Removing words one by one from a list of 200,000 would cost a full shift per repeat, so the
// removals decided are carried out together by Settle(). Until then the list still holds the
// repeats found: whoever lets other commands at the list while the pass waits settles the pass
// first (the notebook does, at every read and change), so every other command sees the list
// exactly as a pass that removed each repeat at once would have left it, and the pass plans
// afresh from there.

#include "core/words/TTangoList.h"

#include <chrono>
#include <vector>

class TSeiriPass {
public:
    explicit TSeiriPass(TTangoList& list);
    ~TSeiriPass();
    TSeiriPass(const TSeiriPass&) = delete;
    TSeiriPass& operator=(const TSeiriPass&) = delete;

    // Takes the next word; its later repeats are to go. False once every word has been taken.
    bool Step();
    // Takes words, at least one, until `slice` has passed or every word has been taken: the
    // list, the progress and the removals are then exactly those of as many Steps. False, with
    // nothing taken, once every word had been taken before.
    bool StepFor(std::chrono::steady_clock::duration slice);

    // Words taken so far.
    int Taken() const { return FTaken; }
    // Words not yet taken, less the repeats found so far; 0 after the last word.
    int Remaining() const { return FTotal - FTaken - FRemoved; }

    // Carries out the removals decided so far: before anyone else reads or changes the list, at
    // the end of the pass, or when it is cancelled. Nothing to do when none are pending.
    void Settle();

private:
    void Plan();

    TTangoList& FList;
    int FTotal;
    int FTaken = 0;   // words taken (the position of the next word to take)
    int FRemoved = 0; // repeats found so far
    int FPending = 0; // repeats found but still in the list

    // The plan, valid while the list is at FPlanVersion: from FPlanStart on, the first word of
    // each name (in order) and, for every later repeat, the index of its first word in FFirsts.
    bool FPlanned = false;
    int FPlanStart = 0;
    unsigned long long FPlanVersion = 0;
    std::vector<int> FFirsts;
    std::vector<int> FRepeatCounts;
    std::vector<int> FRepeatOf; // per position from FPlanStart: -1 for a first word
    size_t FNextFirst = 0;
};
