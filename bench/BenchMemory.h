#pragma once
// What a benchmark adds to the process's memory.

#include <fstream>
#include <limits>
#include <string>

// This process's resident memory now, in kB, from /proc/self/status: all of it (VmRSS) or the
// part that is no file's pages (RssAnon).
inline long ResidentKB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key) {
        if (key == field + ":") {
            status >> kb;
            break;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return kb;
}

