#pragma once
// Bad use of lopkin-search: the message goes to stderr on one line and the exit status is 2.

#include <stdexcept>

class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
