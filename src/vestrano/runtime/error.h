#pragma once
// An error the system raises. It travels to the host call that led to it, where the host's
// trap logs it with the trace and carries on.
#include <stdexcept>
#include <string>

namespace vestrano {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vestrano
