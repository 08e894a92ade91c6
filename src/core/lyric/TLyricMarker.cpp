/*
 * Keeps two lists in step, the lines shown to callers and what is remembered of each: its phrases
 * and its rhymes with itself or later lines, stored as edges on the earlier line. An edit goes
 * through three stages in a fixed order: the added lines are read into phrases, the lines whose
 * edges could be stale are compared again, and the stanzas around them are marked from the stored
 * edges. Marking joins edges into groups, so rhymes chain across a stanza without comparing
 * distant lines. Setting a whole lyric is the same edit over all lines.
 */
#include "core/lyric/TLyricMarker.h"

#include "core/lyric/TRhymeGroups.h"

#include <algorithm>
#include <limits>

namespace {

// How many words apart two words may stand and still be heard together: a line of a lyric has
// fewer, and a line pasted from prose is not compared with itself word by word.
constexpr int InnerRhymeReach = 16;

// Widens `range` to take in `line`.
void TakeIn(TLineRange& range, size_t line) {
    if (range.Count == 0) {
        range = {line, 1};
        return;
    }
    const size_t end = std::max(range.First + range.Count, line + 1);
    range.First = std::min(range.First, line);
    range.Count = end - range.First;
}

// How a line's end is marked: by the best of its rhymes with other ends.
struct TEndChoice {
    uint32_t Rank = std::numeric_limits<uint32_t>::max();
    bool Bare = false;
    int Strength = 0;

    // Lower ranks win and a tie keeps the rhyme offered first. Bare and Strength are replaced
    // together with Rank, so all three describe the same rhyme.
    void Offer(const TEndRhyme& rhyme, bool bare) {
        if (rhyme.Rank < Rank)
            *this = {rhyme.Rank, bare, rhyme.Strength};
    }
};

} // namespace

// Counts in base 26 without a zero digit, hence the n - 1 at each step. Group 25 gives Z; group 26
// starts with n = 27, gives A, leaves n = 1, gives A again: AA.
std::string EndGroupLetter(int group) {
    std::string letter;
    for (int n = group + 1; n > 0; n = (n - 1) / 26)
        letter.insert(letter.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letter;
}

// At least 2, so that a line is compared with the next one, which the inner rhymes between
// neighbours also depend on.
TLyricMarker::TLyricMarker(int window) : FWindow(std::max(window, 2)) {}

void TLyricMarker::SetLines(std::vector<std::string> lines) {
    ReplaceLines(0, FLines.size(), std::move(lines));
}

TLineRange TLyricMarker::ReplaceLines(size_t first, size_t removed, std::vector<std::string> added) {
    // Clamped in this order: the room left for `removed` is measured from the clamped `first`, so
    // the subtraction cannot wrap below zero.
    first = std::min(first, FLines.size());
    removed = std::min(removed, FLines.size() - first);
    const auto at = static_cast<std::ptrdiff_t>(first);
    FLines.erase(FLines.begin() + at, FLines.begin() + at + static_cast<std::ptrdiff_t>(removed));
    FStates.erase(FStates.begin() + at, FStates.begin() + at + static_cast<std::ptrdiff_t>(removed));
    FLines.insert(FLines.begin() + at, added.size(), TLyricLine{});
    FStates.insert(FStates.begin() + at, added.size(), TLineState{});
    TLineRange changed;
    const size_t addedEnd = first + added.size();
    for (size_t line = first; line < addedEnd; ++line) {
        FLines[line].Text = std::move(added[line - first]);
        FStates[line].Phrases = ReadLyricLine(FLines[line]);
        TakeIn(changed, line);
    }
    // A line compares itself with the lines after it: those whose window reaches into the edit
    // compare again; every other comparison stands.
    const size_t reach = static_cast<size_t>(FWindow - 1);
    const size_t compareFrom = first > reach ? first - reach : 0;
    for (size_t line = compareFrom; line < addedEnd; ++line)
        CompareFrom(line);
    // Lines after the edit are marked too: they may have lost a rhyme with a removed line, or now
    // begin a stanza of their own after an added blank.
    MarkStanzasAround(compareFrom, std::min(addedEnd + reach, FLines.size()), changed);
    if (changed.Count == 0)
        changed.First = std::min(first, FLines.size());
    return changed;
}

void TLyricMarker::CompareFrom(size_t line) {
    TLineState& state = FStates[line];
    state.EndEdges.clear();
    state.InnerEdges.clear();
    const std::vector<TLyricPhrase>& phrases = state.Phrases;
    const int count = static_cast<int>(phrases.size());
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < std::min(count, a + 1 + InnerRhymeReach); ++b)
            if (const int strength = InnerRhymeOf(phrases[a], phrases[b]))
                state.InnerEdges.push_back({a, 0, b, strength});
    if (phrases.empty())
        return;
    for (int ahead = 1; ahead < FWindow; ++ahead) {
        const size_t other = line + static_cast<size_t>(ahead);
        // No edge crosses a blank line, which is why MarkStanza can index other lines by Ahead
        // without leaving its stanza.
        if (other >= FLines.size() || FLines[other].Blank)
            break;
        const std::vector<TLyricPhrase>& otherPhrases = FStates[other].Phrases;
        // A line without phrases has no end to rhyme, but it still uses up a place in the window.
        if (otherPhrases.empty())
            continue;
        if (const std::optional<TEndRhyme> rhyme = EndRhymeOf(phrases.back(), otherPhrases.back()))
            state.EndEdges.push_back({ahead, *rhyme});
        if (ahead != 1)
            continue;
        const int otherCount = static_cast<int>(otherPhrases.size());
        // Across the line break, only the last words of this line and the first words of the next
        // stand near each other.
        for (int a = std::max(0, count - InnerRhymeReach); a < count; ++a)
            for (int b = 0; b < std::min(otherCount, InnerRhymeReach); ++b) {
                // Two ends rhyme as ends, with their letter.
                if (a == count - 1 && b == otherCount - 1)
                    continue;
                if (const int strength = InnerRhymeOf(phrases[a], otherPhrases[b]))
                    state.InnerEdges.push_back({a, 1, b, strength});
            }
    }
}

void TLyricMarker::MarkStanzasAround(size_t first, size_t end, TLineRange& changed) {
    // Groups are numbered from the start of a stanza, so marking must cover whole stanzas, even
    // when the range begins or ends inside one.
    while (first > 0 && !FLines[first - 1].Blank)
        --first;
    while (end < FLines.size() && !FLines[end].Blank)
        ++end;
    for (size_t line = first; line < end;) {
        if (FLines[line].Blank) {
            ++line;
            continue;
        }
        size_t stanzaEnd = line;
        while (stanzaEnd < FLines.size() && !FLines[stanzaEnd].Blank)
            ++stanzaEnd;
        MarkStanza(line, stanzaEnd, changed);
        line = stanzaEnd;
    }
}

void TLyricMarker::MarkStanza(size_t first, size_t end, TLineRange& changed) {
    const size_t count = end - first;
    TRhymeGroups endGroups(count);
    std::vector<TEndChoice> choices(count);
    // Gives each phrase of the stanza one index for grouping. Lines with 3, 0 and 2 phrases get
    // offsets 0, 3, 3, 5, so the second phrase of the third line is 4.
    std::vector<size_t> phraseOffsets(count + 1, 0);
    for (size_t i = 0; i < count; ++i) {
        const TLineState& state = FStates[first + i];
        phraseOffsets[i + 1] = phraseOffsets[i] + state.Phrases.size();
        for (const TEndEdge& edge : state.EndEdges) {
            const size_t other = i + static_cast<size_t>(edge.Ahead);
            endGroups.Join(i, other);
            // An edge is stored once, on the earlier line, so it is offered to both ends here,
            // each with its own bare flag.
            choices[i].Offer(edge.Rhyme, edge.Rhyme.FirstBare);
            choices[other].Offer(edge.Rhyme, edge.Rhyme.SecondBare);
        }
    }
    TRhymeGroups innerGroups(phraseOffsets[count]);
    std::vector<int> innerStrengths(phraseOffsets[count], 0);
    for (size_t i = 0; i < count; ++i)
        for (const TInnerEdge& edge : FStates[first + i].InnerEdges) {
            const size_t a = phraseOffsets[i] + static_cast<size_t>(edge.Phrase);
            const size_t b = phraseOffsets[i + static_cast<size_t>(edge.Ahead)] +
                             static_cast<size_t>(edge.OtherPhrase);
            innerGroups.Join(a, b);
            innerStrengths[a] = std::max(innerStrengths[a], edge.Strength);
            innerStrengths[b] = std::max(innerStrengths[b], edge.Strength);
        }
    const std::vector<int> endNumbers = endGroups.Numbers();
    const std::vector<int> innerNumbers = innerGroups.Numbers();
    for (size_t i = 0; i < count; ++i) {
        const std::vector<TLyricPhrase>& phrases = FStates[first + i].Phrases;
        std::vector<TLyricSpan> spans;
        for (size_t p = 0; p < phrases.size(); ++p) {
            const size_t node = phraseOffsets[i] + p;
            if (innerNumbers[node] >= 0)
                spans.push_back({phrases[p].Start, phrases[p].WordLength, lsInner,
                                 innerNumbers[node], innerStrengths[node]});
        }
        std::string letter = "x";
        if (endNumbers[i] >= 0) {
            // A numbered end has at least one edge, and end edges are made only between lines with
            // phrases, so there is a last phrase.
            const TLyricPhrase& last = phrases.back();
            spans.push_back({last.Start, choices[i].Bare ? last.BareLength : last.Length, lsEnd,
                             endNumbers[i], choices[i].Strength});
            letter = EndGroupLetter(endNumbers[i]);
        }
        // The last word may carry both an inner and an end span with the same Start; a stable sort
        // keeps the end span, pushed last, behind the inner one.
        std::stable_sort(spans.begin(), spans.end(), [](const TLyricSpan& a, const TLyricSpan& b) {
            return a.Start < b.Start;
        });
        TLyricLine& line = FLines[first + i];
        if (line.EndLetter != letter || line.Spans != spans) {
            line.EndLetter = std::move(letter);
            line.Spans = std::move(spans);
            TakeIn(changed, first + i);
        }
    }
}

// A row is closed only if a stanza was open, so leading or repeated blank lines add no empty rows:
// A, blank, blank, x gives "A\nx\n".
std::string TLyricMarker::Scheme() const {
    std::string scheme;
    bool inStanza = false;
    for (const TLyricLine& line : FLines) {
        if (line.Blank) {
            if (inStanza)
                scheme += '\n';
            inStanza = false;
            continue;
        }
        scheme += line.EndLetter;
        inStanza = true;
    }
    if (inStanza)
        scheme += '\n';
    return scheme;
}
