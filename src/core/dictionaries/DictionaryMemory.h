#pragma once
// Whether the machine has the memory for one more reference dictionary. Two hundred dictionaries
// open took 3.5 GB; a machine without it swaps until the window stops answering, so a
// dictionary that would not fit is not opened at all.
//
// What an open dictionary costs, measured on the IPA dictionary (4.9 MB, 217,454 words): its
// file's pages in the page cache (1× the file), its words' records and vowels (1.2×), the rhyme
// sounds the first rhyme search makes (another 1.2×), and the lines of a broad search over it
// (a 母音検索 of ｱ, about 0.6×). So a dictionary is taken to need four times the bytes its file
// holds on the disk (a sparse file's holes hold no words), and it is opened only when that fits
// in the memory available with an eighth of the machine's memory still to spare, for the
// notebook, its searches and the other programs.

#include <cstdint>
#include <optional>
#include <string_view>

struct TMemoryFigures {
    uint64_t Total = 0;     // bytes of memory the machine has
    uint64_t Available = 0; // bytes that can be had without swapping (the kernel's estimate)
};

// The figures of /proc/meminfo's text (MemTotal, MemAvailable); nullopt when it lacks them.
std::optional<TMemoryFigures> MemoryFiguresOf(std::string_view meminfo);
// The machine's figures now; nullopt where they cannot be read.
std::optional<TMemoryFigures> MemoryFiguresNow();

// The memory a dictionary whose file holds `fileBytes` takes once open and searched.
uint64_t DictionaryMemoryNeed(uint64_t fileBytes);
// Whether a dictionary whose file holds `fileBytes` may be opened with `memory` as it is.
bool DictionaryFits(uint64_t fileBytes, const TMemoryFigures& memory);
