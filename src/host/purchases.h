#pragma once
// Store purchases. The outcome arrives on a later tick: cash and accumulated cash grow and the
// recharge screen is told to redraw.
#include <cstdint>
#include <string>

namespace host {

class Purchases {
public:
    virtual ~Purchases() = default;
    virtual void exchangeCash(std::int64_t cash, double price, const std::string& label) = 0;
};

}  // namespace host
