#pragma once
// One glibc iconv conversion between two encodings, opened once and reused.

#include <iconv.h>
#include <string>
#include <string_view>

class TIconv {
public:
    // Throws std::runtime_error when glibc knows no such conversion.
    TIconv(const char* to, const char* from);
    ~TIconv();
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;

    // Converts all of `in` into `out` (replacing what it held); false when iconv stops early at
    // a sequence it cannot convert or a cut one. `consumed` tells how far it got.
    bool Convert(std::string_view in, std::string& out, size_t& consumed);

private:
    iconv_t FCd;
};
