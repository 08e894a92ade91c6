#pragma once
// Fixtures are written in UTF-8 in the tests and turned into the program's CP932 bytes here.

#include "core/text/Cp932Codec.h"

#include <stdexcept>
#include <string>
#include <string_view>

// The CP932 bytes of a UTF-8 fixture. A fixture without a CP932 form is a fault of the test.
inline std::string Sjis(std::string_view utf8) {
    TCp932Encoding encoding = Utf8ToCp932(utf8);
    if (!encoding.Ok())
        throw std::invalid_argument("fixture without a CP932 form: " + std::string(utf8));
    return encoding.Bytes;
}
