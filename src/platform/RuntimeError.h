#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A fault of the toolkit layer (a control index that an array lacks, ...).
// Like every error, it ends the program through the one fatal-error reporter.
class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
