/*
 * Feeds a whole string through one iconv descriptor, held from constructor to destructor,
 * collecting the output in pieces of up to 4096 bytes.
 */
#include "core/text/TIconv.h"

#include <array>
#include <cerrno>
#include <stdexcept>

TIconv::TIconv(const char* to, const char* from) : FCd(iconv_open(to, from)) {
    if (FCd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
}

TIconv::~TIconv() {
    iconv_close(FCd);
}

bool TIconv::Convert(std::string_view in, std::string& out, size_t& consumed) {
    // Returns the reused descriptor to its initial state, which an earlier call that stopped
    // midway may have left.
    iconv(FCd, nullptr, nullptr, nullptr, nullptr);
    out.clear();
    out.reserve(in.size() + in.size() / 2);
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    std::array<char, 4096> buffer;
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        size_t outLeft = buffer.size();
        size_t rc = iconv(FCd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer.data(), buffer.size() - outLeft);
        // E2BIG only means the buffer filled up, so the loop resumes at inPtr; after other errors
        // `out` keeps what was converted before the stop.
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            consumed = in.size() - inLeft;
            return false;
        }
    }
    consumed = in.size();
    return true;
}
